#include "platform/web/Page.h"
#include "ui/platform/NativeFileDialog.h"

#include <string_view>

namespace {
// Where the program finds the files the user gives it and writes the ones it saves: the home folder
// of the program's in-memory file system.
constexpr std::string_view kFolder = "/home/web_user";

// The picker's types from the patterns: "*.txt" is ".txt"; a pattern that is no extension, such as
// "*.*", lets the picker offer every file.
std::string AcceptedTypes(const FileDialogRequest& request)
{
    if (request.FilterIndex >= request.Filters.size())
        return {};
    std::string accept;
    for (const std::string& pattern : request.Filters[request.FilterIndex].Patterns) {
        if (!pattern.starts_with("*.") || pattern.find_first_of("*?", 1) != std::string::npos)
            return {};
        const std::string_view extension = std::string_view(pattern).substr(1);
        accept += (accept.empty() ? "" : ",") + std::string(extension);
    }
    return accept;
}

// The page has no place to save to: the file is named after the name offered, in the folder, and
// the download asks the user where to keep it.
std::string SavePath(const FileDialogRequest& request)
{
    std::string name = request.FileName.substr(request.FileName.find_last_of("/\\") + 1);
    if (name.empty())
        name = "untitled";
    if (!request.DefaultExt.empty() && name.find('.') == std::string::npos)
        name += "." + request.DefaultExt;
    return std::string(kFolder) + "/" + name;
}
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, NativeFormWindow* /*owner*/)
{
    if (request.Purpose == FileDialogRequest::Kind::Save)
        return SavePath(request);
    // The picker is modal to the whole page, whoever owns it.
    const std::string accept = AcceptedTypes(request);
    const int length = page_wait_for_file(accept.data(), accept.size(), kFolder.data(), kFolder.size());
    if (length < 0)
        return std::nullopt;
    std::string path(static_cast<std::size_t>(length), '\0');
    page_copy_encoded(path.data());
    return path;
}

void OfferSavedFile(const std::string& path)
{
    page_offer_download(path.data(), path.size());
}
