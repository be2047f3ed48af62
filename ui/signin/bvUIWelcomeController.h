#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

namespace bvUI {

// The third way out of signing in, beside the sign-in and account-creation
// controllers. The welcome content itself lives on the main window, whose
// buttons the application handles; this controller only offers the signals
// the sign-in wiring connects to.
class WelcomeController : public QObject
{
    Q_OBJECT
public:
    WelcomeController();
    ~WelcomeController() override;

signals:
    void aborted();
    void registerUser();
    void loginUser();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
