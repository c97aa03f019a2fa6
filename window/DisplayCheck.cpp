/*
 * Predicts whether a Qt platform can start, from the installed plugins' keys and a trial
 * connection to the display server. whyNoDisplay() chooses the platforms to try, puts them to
 * whyNot() in order and stops at the first without an objection; failing that, it joins the
 * reasons into one phrase. What it examines comes in through System, which ofThisProcess() fills
 * with the real environment and with callbacks into OpenConnections. That object keeps the
 * connections that answered until closeConnections() or the destructor runs.
 */
#include "window/DisplayCheck.h"

#include <wayland-client.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <utility>

#include "messages/MessageText.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The platform names a list such as "wayland;xcb" or "offscreen:configfile=F" gives, in order.
std::vector<std::string> platformNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // With <= an empty list still gives one empty name, and "wayland;" gives "wayland" and "".
    // After the last entry end is list.size(), so start lands one past it and the loop ends.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string entry = list.substr(start, end - start);
        names.push_back(lowerCase(entry.substr(0, entry.find(':'))));
        start = end + 1;
    }
    return names;
}

// Where Qt looks for platform plugins, in its order.
QStringList pluginFolders() {
    QStringList folders;
    if (const QString path = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !path.isEmpty()) {
        folders << path;
    }
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// The keys the plugins declare in their metadata, read without loading them.
std::vector<std::string> installedPlatforms() {
    std::vector<std::string> keys;
    for (const QString& folder : pluginFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QPluginLoader plugin(dir.filePath(file));
            const QJsonArray declared = plugin.metaData()
                                            .value(QLatin1String("MetaData"))
                                            .toObject()
                                            .value(QLatin1String("Keys"))
                                            .toArray();
            for (const auto& key : declared) {
                keys.push_back(lowerCase(key.toString().toStdString()));
            }
        }
    }
    // whyNot() looks keys up by binary search, which needs this order; sorting also brings
    // together duplicates from several folders for unique() to drop.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The client library would print its own lines on a failed connection.
void ignoreWaylandMessage(const char*, va_list) {}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : between) + part;
    }
    return text;
}

}  // namespace

// The connections that answered, held open until the toolkit has connected.
struct DisplayCheck::OpenConnections {
    xcb_connection_t* x = nullptr;
    wl_display* wayland = nullptr;

    bool xAnswers() {
        if (x == nullptr) {
            xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
            // xcb_connect returns a connection object even on failure, so the error has to be
            // asked for, and the failed object still has to be released.
            if (xcb_connection_has_error(connection) != 0) {
                xcb_disconnect(connection);
                return false;
            }
            x = connection;
        }
        return true;
    }

    bool waylandAnswers() {
        // A failed attempt leaves the pointer null, so a later call tries again; a successful one
        // is reused.
        if (wayland == nullptr) {
            wl_log_set_handler_client(ignoreWaylandMessage);
            wayland = wl_display_connect(nullptr);
        }
        return wayland != nullptr;
    }

    void close() {
        // Resetting each pointer lets close() run twice, as it does when the destructor follows an
        // explicit closeConnections().
        if (x != nullptr) {
            xcb_disconnect(x);
            x = nullptr;
        }
        if (wayland != nullptr) {
            wl_display_disconnect(wayland);
            wayland = nullptr;
        }
    }
};

DisplayCheck::DisplayCheck(System system) : system_(std::move(system)) {}

DisplayCheck::~DisplayCheck() {
    closeConnections();
}

// The moves are defaulted here, where OpenConnections is complete, because unique_ptr must be able
// to delete it.
DisplayCheck::DisplayCheck(DisplayCheck&&) noexcept = default;
DisplayCheck& DisplayCheck::operator=(DisplayCheck&&) noexcept = default;

DisplayCheck DisplayCheck::ofThisProcess() {
    auto connections = std::make_unique<OpenConnections>();
    // The callbacks hold this raw pointer. Moving the unique_ptr, or the whole DisplayCheck,
    // changes the owner but not the object's address, so they stay valid as long as the owner
    // lives.
    OpenConnections* open = connections.get();
    DisplayCheck check({[](const char* name) {
                            const char* value = std::getenv(name);
                            return std::string(value ? value : "");
                        },
                        installedPlatforms(), [open] { return open->xAnswers(); },
                        [open] { return open->waylandAnswers(); }});
    check.connections_ = std::move(connections);
    return check;
}

void DisplayCheck::closeConnections() {
    // Null in a check built from a caller's own System and in one that has been moved from.
    if (connections_) {
        connections_->close();
    }
}

std::optional<std::string> DisplayCheck::whyNoDisplay() const {
    const std::string chosen = system_.variable("QT_QPA_PLATFORM");
    const bool waylandSession = !system_.variable("WAYLAND_DISPLAY").empty() ||
                                system_.variable("XDG_SESSION_TYPE") == "wayland";
    // An explicit QT_QPA_PLATFORM skips this early answer, since a platform such as offscreen
    // needs neither variable.
    if (chosen.empty() && !waylandSession && system_.variable("DISPLAY").empty()) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    // With only XDG_SESSION_TYPE=wayland set, this gives wayland, then xcb; with only DISPLAY set,
    // just xcb.
    const std::vector<std::string> tried = !chosen.empty() ? platformNames(chosen)
                                           : waylandSession
                                               ? std::vector<std::string>{"wayland", "xcb"}
                                               : std::vector<std::string>{"xcb"};
    std::vector<std::string> reasons;
    for (const std::string& platform : tried) {
        std::optional<std::string> reason = whyNot(platform);
        if (!reason) {
            return std::nullopt;
        }
        reasons.push_back(*reason);
    }
    // The list tried always has at least one name, so the joined text here is never empty.
    return joined(reasons, ", and ");
}

std::optional<std::string> DisplayCheck::whyNot(const std::string& platform) const {
    const bool wayland = platform.starts_with("wayland");
    // The search needs platforms sorted, so a System built by hand must keep that order too.
    if (!std::binary_search(system_.platforms.begin(), system_.platforms.end(), platform)) {
        if (wayland) {
            return "Qt's Wayland plugin is not installed (Debian's package qt6-wayland)";
        }
        const std::string named = system_.variable("QT_QPA_PLATFORM").empty()
                                      ? "Qt's default platform "
                                      : "QT_QPA_PLATFORM names ";
        return named + quotedArgument(platform) + ", a platform Qt does not have (it has " +
               joined(system_.platforms, ", ") + ")";
    }
    if (wayland && !system_.waylandAnswers()) {
        std::string name = system_.variable("WAYLAND_DISPLAY");
        // wayland-0 is the name the client library falls back on when WAYLAND_DISPLAY is unset.
        return "the Wayland display " + quotedArgument(name.empty() ? "wayland-0" : name) +
               " does not answer";
    }
    // Testing the name before connecting keeps "not set" apart from "does not answer". Platforms
    // other than xcb and the wayland ones pass once their plugin is installed.
    if (platform == "xcb") {
        const std::string name = system_.variable("DISPLAY");
        if (name.empty()) {
            return std::string("DISPLAY is not set");
        }
        if (!system_.xAnswers()) {
            return "the display " + quotedArgument(name) + " does not answer";
        }
    }
    return std::nullopt;
}
