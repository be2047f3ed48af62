/*
 * Gives the welcome controller a shared Impl that holds only a pointer back to its owner; nothing
 * else is set up here.
 */
#include "ui/signin/bvUIWelcomeController.h"

#include <boost/make_shared.hpp>

namespace bvUI {

class WelcomeController::Impl
{
public:
    explicit Impl(WelcomeController* owner) : owner(owner) {}

    WelcomeController* owner;
};

WelcomeController::WelcomeController() : m_impl(boost::make_shared<Impl>(this)) {}

WelcomeController::~WelcomeController() = default;

}  // namespace bvUI
