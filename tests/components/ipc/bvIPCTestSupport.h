#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/optional.hpp>

namespace bvIPCTest {

// A queue filled by signal handlers on one thread and drained by the test with a
// bounded wait.
template <typename T>
class EventQueue
{
public:
    void push(const T& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(value);
        m_changed.notify_all();
    }

    boost::optional<T> pop(std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, timeout, [this] { return !m_items.empty(); }))
            return boost::none;
        T value = m_items.front();
        m_items.pop_front();
        return value;
    }

    size_t size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_items;
};

// An I/O service run on a thread of its own for the life of the object.
class IoThread
{
public:
    IoThread() : m_work(boost::asio::make_work_guard(m_io)), m_thread([this] { m_io.run(); }) {}
    ~IoThread()
    {
        m_work.reset();
        m_io.stop();
        m_thread.join();
    }

    boost::asio::io_context& io() { return m_io; }

    // Runs `f` on the I/O thread and waits (bounded) for it; exceptions come back.
    void call(const std::function<void()>& f)
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> result = done->get_future();
        boost::asio::post(m_io, [f, done] {
            try {
                f();
                done->set_value();
            } catch (...) {
                done->set_exception(std::current_exception());
            }
        });
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            throw std::runtime_error("I/O thread did not run the call in time");
        result.get();
    }

private:
    boost::asio::io_context m_io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    std::thread m_thread;
};

}  // namespace bvIPCTest
