#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

namespace bvUI {

// Runs the About dialog once, modally, and forgets it.
class AboutController : public QObject
{
    Q_OBJECT
public:
    AboutController();
    ~AboutController() override;

    void showDialog();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
