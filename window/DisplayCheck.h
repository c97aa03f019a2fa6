#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whether the toolkit will find a display to draw on, asked before it starts: Qt aborts with
// a core dump and a page of advice when no platform plugin starts, where one line of ours
// says what is missing. It tries the platforms as Qt does: those QT_QPA_PLATFORM names, else
// Wayland first wherever a Wayland session is named, then X.
class DisplayCheck {
public:
    // What the check looks at, so that a test can give it another machine.
    struct System {
        std::function<std::string(const char*)> variable;  // the environment; "" when unset
        std::vector<std::string> platforms;    // the installed platform plugins' keys, lower case
        std::function<bool()> xAnswers;        // the X display DISPLAY names accepts a client
        std::function<bool()> waylandAnswers;  // the Wayland display accepts a client
    };

    explicit DisplayCheck(System system);
    // This process's environment, Qt's installed platform plugins and the real display servers.
    // The connections it opens to ask the servers stay open until closeConnections(): an X
    // server whose last client leaves resets, and drops a connection that comes in meanwhile,
    // so the check must not be the last client to leave before the toolkit has connected.
    static DisplayCheck ofThisProcess();
    ~DisplayCheck();
    DisplayCheck(DisplayCheck&&) noexcept;
    DisplayCheck& operator=(DisplayCheck&&) noexcept;

    // Closes the connections the check opened; call it once the toolkit has its own.
    void closeConnections();

    // Empty when a platform that Qt tries will start; otherwise why none will, to end the line
    // "vestrel: needs a graphical display, and ...".
    std::optional<std::string> whyNoDisplay() const;

private:
    // Why this platform will not start; empty when it will, as far as can be told before.
    std::optional<std::string> whyNot(const std::string& platform) const;

    struct OpenConnections;

    System system_;
    std::unique_ptr<OpenConnections> connections_;
};
