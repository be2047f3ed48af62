#pragma once

#include <string>

namespace bvUI {

// Whether the client starts by itself when the user logs in: an XDG autostart
// entry of the user whose program is exactly the running executable.
bool isLaunchAtStartUp();
// Adds the entry (never a second one) or removes the first one. True when the
// change was made or nothing had to be done; false when the autostart folder
// cannot be reached or written.
bool setLaunchAtStartUp(bool enable);

// The autostart entries of one folder as they concern one program. An entry is
// the program's when the program of its Exec line is exactly `programPath` and
// it is not Hidden; entries that cannot be read are skipped.
class AutostartEntries
{
public:
    AutostartEntries(const std::string& folder, const std::string& programPath);

    // $XDG_CONFIG_HOME/autostart (else ~/.config/autostart) and the running
    // executable; the folder is empty when neither variable says where it is.
    static AutostartEntries forRunningProgram();

    bool contains() const;
    // Adds an entry under a free file name unless one is there; true when one is.
    bool add() const;
    // Removes the first of the program's entries in file-name order; true also
    // when there was none.
    bool removeFirst() const;

private:
    std::string m_folder;
    std::string m_programPath;
};

}  // namespace bvUI
