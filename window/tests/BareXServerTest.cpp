#include <gtest/gtest.h>
#include <sched.h>
#include <sys/prctl.h>
#include <xcb/xcb.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kStarts = 20;
constexpr QRgb kAqua = 0x00ffff;
// The two section titles' bars, 611 × 24 (the window's layout).
constexpr QSize kTitleBar{611, 24};

// One processor for the server and the window alike: the window's start then interleaves
// with the server's work as on a busy machine, where a reset the start set off would still
// be under way when the toolkit connects.
int firstAllowedProcessor() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                return cpu;
            }
        }
    }
    return 0;
}

void runOnProcessor(QProcess& process, int cpu) {
    process.setChildProcessModifier([cpu] {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(cpu, &only);
        sched_setaffinity(0, sizeof only, &only);
        // Nothing outlives a test that is cut short.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
}

// Asked first, so that a server removes its lock file and socket.
void stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }
}

// Xvfb as it comes, with nothing added: it resets whenever its last client leaves, and no
// other client holds it. Its screen is a file in XWD form, read without being a client.
class BareXServer {
public:
    explicit BareXServer(int cpu) {
        runOnProcessor(server_, cpu);
        server_.setStandardErrorFile(folder_.filePath(QStringLiteral("xvfb.log")));
        server_.start(
            QStringLiteral(VESTREL_XVFB),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
             QStringLiteral("tcp"), QStringLiteral("-fbdir"), folder_.path()});
    }
    ~BareXServer() { stop(server_); }

    // The display's name once the server accepts clients; empty when it did not start.
    QString display() {
        QByteArray number;
        server_.waitForStarted();
        const QDeadlineTimer deadline(10000);
        while (!number.endsWith('\n') && !deadline.hasExpired() &&
               server_.state() == QProcess::Running) {
            server_.waitForReadyRead(100);
            number += server_.readAllStandardOutput();
        }
        return number.endsWith('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed())
                                     : QString();
    }

    // The screen's pixels now, from the server's frame buffer file.
    QImage screen() const {
        QFile file(folder_.filePath(QStringLiteral("Xvfb_screen0")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        // The header's fields are big-endian 32-bit words.
        const auto field = [&bytes](int index) {
            quint32 value = 0;
            std::memcpy(&value, bytes.constData() + 4 * index, 4);
            return static_cast<qsizetype>(qFromBigEndian(value));
        };
        if (bytes.size() < 100) {
            return {};
        }
        const qsizetype headerSize = field(0);
        const qsizetype width = field(4);
        const qsizetype height = field(5);
        const qsizetype bytesPerLine = field(12);
        const qsizetype colours = field(19);
        const qsizetype pixels = headerSize + 12 * colours;
        if (field(11) != 32 || pixels + bytesPerLine * height > bytes.size()) {
            return {};
        }
        return QImage(reinterpret_cast<const uchar*>(bytes.constData() + pixels),
                      static_cast<int>(width), static_cast<int>(height),
                      static_cast<int>(bytesPerLine), QImage::Format_RGB32)
            .copy();
    }

    QString log() const {
        QFile file(folder_.filePath(QStringLiteral("xvfb.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    QTemporaryDir folder_{QStringLiteral(VESTREL_TEST_SCRATCH "/bare-x-XXXXXX")};
    QProcess server_;
};

// Whether both title bars are on the screen at their full size: the window's first frame.
bool showsBothTitleBars(const QImage& screen) {
    int barRows = 0;
    int rowsOfFullBars = 0;
    for (int y = 0; y < screen.height(); ++y) {
        int left = screen.width();
        int right = -1;
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((row[x] & 0xffffff) == kAqua) {
                left = std::min(left, x);
                right = x;
            }
        }
        barRows += right >= 0 ? 1 : 0;
        rowsOfFullBars += right - left + 1 == kTitleBar.width() ? 1 : 0;
    }
    return barRows == 2 * kTitleBar.height() && rowsOfFullBars == barRows;
}

// Asks every mapped top-level window to close, as a window manager's close button does; the
// toolkit is connected by then, so this client's coming and going resets nothing.
bool askWindowsToClose(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        xcb_atom_t value = XCB_ATOM_NONE;
        if (reply != nullptr) {
            value = reply->atom;
        }
        free(reply);
        return value;
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    int asked = 0;
    const xcb_window_t* children = tree ? xcb_query_tree_children(tree) : nullptr;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            !attributes->override_redirect) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = children[i];
            message.type = protocols;
            message.data.data32[0] = deleteWindow;
            message.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection, 0, children[i], XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&message));
            ++asked;
        }
        free(attributes);
    }
    free(tree);
    xcb_flush(connection);
    xcb_disconnect(connection);
    return asked > 0;
}

}  // namespace

// The window starts on an X server that it alone uses, which resets when its last client
// leaves: every start comes to its first frame and quits with status 0 when asked to close.
TEST(WindowOnABareXServer, EveryStartComesToItsFirstFrameAndQuitsCleanly) {
    const int cpu = firstAllowedProcessor();
    int framed = 0;
    for (int start = 1; start <= kStarts; ++start) {
        SCOPED_TRACE(start);
        BareXServer server(cpu);
        const QString display = server.display();
        ASSERT_FALSE(display.isEmpty()) << server.log().toStdString();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Under LeakSanitizer the window would end with the D-Bus library's lasting blocks.
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" VESTREL_LSAN_SUPPRESSIONS));
        QProcess window;
        runOnProcessor(window, cpu);
        window.setProcessEnvironment(environment);
        window.setProcessChannelMode(QProcess::MergedChannels);
        window.start(QStringLiteral(VESTREL_PROGRAM), {});
        ASSERT_TRUE(window.waitForStarted());

        bool drawn = false;
        const QDeadlineTimer deadline(20000);
        while (!drawn && !deadline.hasExpired() && !window.waitForFinished(50)) {
            drawn = showsBothTitleBars(server.screen());
        }
        if (!drawn) {
            stop(window);
            ADD_FAILURE() << "no first frame; the window said: " << window.readAll().toStdString();
            continue;
        }
        EXPECT_TRUE(askWindowsToClose(display));
        const bool quit = window.waitForFinished(20000);
        stop(window);
        EXPECT_TRUE(quit && window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0)
            << window.readAll().toStdString();
        framed += 1;
    }
    EXPECT_EQ(framed, kStarts);
}
