#pragma once

#include <string>

#include "components/api/responders/bvAPIResponder.h"

namespace bvAPI {

// Answers every request with the same recorded response text.
class StringResponder : public Responder
{
public:
    explicit StringResponder(const std::string& text) : m_text(text) {}
    bvNET::HttpResponsePtr perform(bvNET::HttpRequest& request) override;

private:
    const std::string m_text;
};

}  // namespace bvAPI
