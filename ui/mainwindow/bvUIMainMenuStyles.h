#pragma once

namespace bvUI {

// The plan tabs' rules: the selected tab is blue and underlined, the others grey.
inline constexpr const char* kSelectedTabStyle =
    "QPushButton {background-color: transparent; color: #37b2ea; font-size: 11px; padding: 5px; text-decoration: underline;}";
inline constexpr const char* kTabStyle =
    "QPushButton {background-color: transparent; color: #777777; font-size: 11px; padding: 5px;}";

}  // namespace bvUI
