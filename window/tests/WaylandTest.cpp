#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <vector>

namespace {

constexpr QRgb kAqua = 0x00ffff;
// The two section titles' bars, 611 × 24, the lower one 216 pixels below the upper, and the
// upper panel, blank at the start, 152 right of and 48 below the upper bar's corner.
constexpr QSize kTitleBar{611, 24};
constexpr int kTitleBarsApart = 216;
constexpr QPoint kUpperPanelInside{152 + 8, 48 + 8};

// Weston's headless back end with its software renderer, so that its screenshooter reads
// back what the compositor drew; the session's folder is the test's own.
class WestonSession {
public:
    WestonSession() {
        folder_.setAutoRemove(true);
        environment_.remove(QStringLiteral("DISPLAY"));
        environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment_.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        weston_.setProcessEnvironment(environment_);
        weston_.setWorkingDirectory(folder_.path());
        weston_.setStandardOutputFile(folder_.filePath(QStringLiteral("weston.log")));
        weston_.setStandardErrorFile(folder_.filePath(QStringLiteral("weston.log")));
        weston_.start(QStringLiteral(VESTREL_WESTON),
                      {QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--use-pixman"), QStringLiteral("--width=1024"),
                       QStringLiteral("--height=768"), QStringLiteral("--idle-time=0"),
                       QStringLiteral("--debug"), QStringLiteral("--socket=vestrel-test")});
        environment_.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("vestrel-test"));
    }
    ~WestonSession() {
        for (QProcess* process : {&client_, &weston_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    bool ready() {
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(folder_.filePath(QStringLiteral("vestrel-test")))) {
            if (deadline.hasExpired() || weston_.state() == QProcess::NotRunning) {
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }

    // Starts a client of the session as a user's desktop would: Qt chooses the platform.
    void startClient(const QString& program) {
        client_.setProcessEnvironment(environment_);
        client_.setProcessChannelMode(QProcess::MergedChannels);
        client_.start(program, {});
        client_.waitForStarted();
    }
    bool clientRunning() const { return client_.state() == QProcess::Running; }
    QString clientOutput() { return QString::fromLocal8Bit(client_.readAll()); }
    QString log() const {
        QFile file(folder_.filePath(QStringLiteral("weston.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // What the compositor shows on its output now.
    QImage screen() {
        QProcess shooter;
        shooter.setProcessEnvironment(environment_);
        shooter.setWorkingDirectory(folder_.path());
        shooter.start(QStringLiteral(VESTREL_WESTON_SCREENSHOOTER), {});
        shooter.waitForFinished(10000);
        QImage image;
        QDir dir(folder_.path());
        for (const QString& file : dir.entryList({QStringLiteral("wayland-screenshot-*.png")})) {
            image.load(dir.filePath(file));
            dir.remove(file);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

private:
    QTemporaryDir folder_{QStringLiteral(VESTREL_TEST_SCRATCH "/wayland-XXXXXX")};
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess weston_;
    QProcess client_;
};

// The bounds of each run of rows that hold the colour, top to bottom.
std::vector<QRect> barsOf(const QImage& image, QRgb colour) {
    std::vector<QRect> bars;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == colour) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right < 0) {
            continue;
        }
        const QRect row(left, y, right - left + 1, 1);
        if (!bars.empty() && bars.back().bottom() == y - 1) {
            bars.back() = bars.back().united(row);
        } else {
            bars.push_back(row);
        }
    }
    return bars;
}

}  // namespace

// The window runs natively under a Wayland compositor, with no X display named, and the
// compositor shows it drawn: both title bars in the window's own colour at the layout's sizes
// and places, and the upper panel blank beside them.
TEST(WindowOnWayland, AHeadlessWestonShowsTheWindowDrawn) {
    WestonSession session;
    ASSERT_TRUE(session.ready()) << session.log().toStdString();
    session.startClient(QStringLiteral(VESTREL_PROGRAM));

    std::vector<QRect> bars;
    QImage screen;
    const QDeadlineTimer deadline(20000);
    while (bars.size() != 2 && !deadline.hasExpired() && session.clientRunning()) {
        QThread::msleep(200);
        screen = session.screen();
        bars = barsOf(screen, kAqua);
    }
    ASSERT_TRUE(session.clientRunning()) << session.clientOutput().toStdString();
    // The last screen stays in the build folder to be looked at.
    screen.save(QStringLiteral(VESTREL_TEST_SCRATCH "/wayland-window.png"));
    ASSERT_EQ(bars.size(), 2u) << session.log().toStdString();
    EXPECT_EQ(bars[0].size(), kTitleBar);
    EXPECT_EQ(bars[1].size(), kTitleBar);
    EXPECT_EQ(bars[1].topLeft(), bars[0].topLeft() + QPoint(0, kTitleBarsApart));
    EXPECT_EQ(screen.pixel(bars[0].topLeft() + kUpperPanelInside) & 0xffffff, 0xffffffu);
    EXPECT_EQ(session.clientOutput(), QString());
}
