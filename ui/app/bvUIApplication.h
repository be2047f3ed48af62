#pragma once

#include <memory>
#include <string>

#include <QApplication>

namespace bvUI {

// The client program: a QApplication whose private part builds, wires and owns
// every window and controller of the client.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Wires everything and starts the state machines; once per process, after
    // the single-instance lock was taken and before the event loop runs.
    void initApp(int& argc, char** argv);
    // The folder of the single-instance lock file.
    std::string getCachePath() const;
    // The program to start in this one's place once it has ended (an update
    // another member made replaced it); empty when none.
    std::string programToStart() const;

    class Impl;
    // For tests and the program's own wiring: the private part.
    Impl& impl() { return *m_impl; }

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
