/*
 * Declares the version command. Its multi-line reply is read into a Model::Version and delivered
 * through a shared promise that callers take from promise().
 */
#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/thread/future.hpp>

#include "openvpn/bvOVPNModel.h"
#include "openvpn/commands/bvOVPNBaseCommand.h"

namespace bvOVPN {
namespace Command {

// "version": OpenVPN's version text and its management-interface version.
class Version : public MultiLineCommand
{
public:
    Version();

    boost::shared_ptr<boost::promise<Model::Version> > promise() const { return m_promise; }

    void parseOpenVPNVersion(const std::string& line);
    void parseManagementVersion(const std::string& line);

protected:
    std::string onCommand() const override;
    void onError(const std::string& message) override;
    void onComplete() override;
    void onCancelled() override;
    void append(const std::string& line) override;

private:
    // Counts data lines so the first two can be told apart; END and ERROR lines never reach this
    // count.
    int m_lineCount = 0;
    Model::Version m_version;
    boost::shared_ptr<boost::promise<Model::Version> > m_promise;
};

}  // namespace Command
}  // namespace bvOVPN
