#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtFormWindow.h"
#include "platform/qt/SignalQuitNotifier.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <dlfcn.h>
#include <link.h>

namespace {

// The program embeds its icon sizes here (see src/app/qt).
const char* const kIconFolder = ":/anchordemo/icon";

void SetApplicationIcon()
{
    QIcon icon;
    const QDir folder(kIconFolder);
    // The folder holds PNGs only. Naming the format keeps Qt from loading every image plugin to
    // probe each file, and listing without a name filter from compiling a pattern.
    for (const QString& file : folder.entryList(QDir::Files)) {
        QImageReader reader(folder.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

} // namespace

QtPlatform::QtPlatform(int argc, char** argv, std::span<const DataResource> embedded)
    : argc_(argc), argv_(argv, argv + argc), embedded_(embedded.begin(), embedded.end())
{
    argv_.push_back(nullptr);
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
    // Our forms decide when the program ends, not Qt's last-window rule.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("anchordemo"));
    SetApplicationIcon();
    signals_ = std::make_unique<SignalQuitNotifier>([this] { loop_.PostQuit(); });
}

QtPlatform::~QtPlatform()
{
    signals_.reset();
}

std::unique_ptr<NativeFormWindow> QtPlatform::CreateFormWindow(FormWindowEvents& events)
{
    return std::make_unique<QtFormWindow>(events, guard_);
}

EventLoop& QtPlatform::Loop()
{
    return loop_;
}

DialogService& QtPlatform::Dialogs()
{
    return dialogs_;
}

std::optional<std::span<const std::uint8_t>> QtPlatform::FindDataResource(std::string_view name)
{
    return FindDataResourceIn(embedded_, name);
}

std::string QtPlatform::ModuleName(const void* address) const
{
    Dl_info info{};
    link_map* module = nullptr;
    // The executable's own entry has an empty name; its file is the application's.
    if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) && module && module->l_name[0])
        return QFileInfo(QString::fromLocal8Bit(module->l_name)).fileName().toStdString();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}
