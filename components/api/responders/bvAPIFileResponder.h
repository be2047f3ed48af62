#pragma once

#include <string>

#include "components/api/responders/bvAPIResponder.h"

namespace bvAPI {

// Answers every request with the response text held in a file. A missing file
// answers 404; one that cannot be read answers 500 with the error's number as
// transfer result.
class FileResponder : public Responder
{
public:
    explicit FileResponder(const std::string& path) : m_path(path) {}
    explicit FileResponder(const char* path) : m_path(path) {}
    bvNET::HttpResponsePtr perform(bvNET::HttpRequest& request) override;

private:
    const std::string m_path;
};

}  // namespace bvAPI
