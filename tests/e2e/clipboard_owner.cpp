// Owns the X clipboard with a large text until it is terminated; prints "ready" once it owns it.
// Usage: clipboard_owner <megabytes>
#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
    // Lines of 99 digits and a newline: memo-sized lines, 100 bytes each.
    const QString line = QString(99, QLatin1Char('7')) + QLatin1Char('\n');
    QString text;
    text.reserve(megabytes * 1024 * 1024);
    while (text.size() + line.size() <= megabytes * 1024 * 1024)
        text += line;
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    std::printf("ready %lld\n", static_cast<long long>(text.size()));
    std::fflush(stdout);
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    return QApplication::exec();
}
