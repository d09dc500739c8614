/*
 * Checks a built 32-bit executable in two ways: its headers and export table from the raw bytes on
 * disk, and its manifest, version, icons and data through the system's resource functions.
 * CheckResources runs the file check first, then loads the executable once as data and hands that
 * module to the other checks. Load copies each resource into a byte vector, which At and the
 * version parser read by offset. A failed presence check ends only its own group, so the remaining
 * groups still report.
 */
#include "Cases.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr WORD kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);

using Bytes = std::vector<std::uint8_t>;

// Stream buffer iterators copy every byte, whitespace included. A file that cannot be opened gives
// an empty vector, not an error, so the failure shows up in the checks that read it.
Bytes ReadFileBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Copies instead of casting a pointer, so the offset needs no alignment. A read that would pass
// the end gives zero, which callers cannot tell from a stored zero; the expected nonzero
// signatures and counts are what expose truncated data.
template <class T>
T At(const Bytes& bytes, std::size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// One resource of a module loaded as data.
struct Resource {
    // Tells a missing resource from one that is present but empty, since Data is empty in both
    // cases.
    bool Found = false;
    Bytes Data;
};

// The locked pointer refers to memory of the module, so the bytes are copied out and stay valid
// after the module is freed. A resource that is not found, or cannot be locked, comes back with
// Found false.
Resource Load(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language)
{
    HRSRC found = FindResourceExW(module, type, name, language);
    if (!found)
        return {};
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    return {data != nullptr, data ? Bytes(data, data + SizeofResource(module, found)) : Bytes{}};
}

// The last parameter carries the address of the caller's int. Returning TRUE keeps the enumeration
// going; FALSE would stop the count at one. The name itself is not read, so numeric and string
// names count alike.
BOOL CALLBACK CountName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD, LONG_PTR count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// A type the module does not contain leaves the count at 0, so the enumeration's own result need
// not be looked at.
int NamesOfType(HMODULE module, LPCWSTR type)
{
    int count = 0;
    EnumResourceNamesW(module, type, &CountName, reinterpret_cast<LONG_PTR>(&count));
    return count;
}

// Counts the languages of one named resource, where NamesOfType counts names whatever their
// languages; an extra translation would show only here.
int LanguagesOf(HMODULE module, LPCWSTR type, LPCWSTR name)
{
    int count = 0;
    EnumResourceLanguagesW(module, type, name, &CountLanguage, reinterpret_cast<LONG_PTR>(&count));
    return count;
}

// A node of a version block: key, value and children, as the format nests them.
struct VersionNode {
    std::wstring Key;
    // Kept as raw bytes because a value may be binary, as the fixed part is, or UTF-16 text, which
    // TextValue decodes.
    Bytes Value;
    std::vector<VersionNode> Children;
};

// Rounds up to the next multiple of four: 5 becomes 8, while 8 stays 8.
std::size_t Align4(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

// Parses one node and, by recursion, its children. Offsets count from the start of the whole
// block, not of the node, because the padding is aligned from there. The parent's end bounds each
// child, so a child's length cannot carry the parse out of its parent.
VersionNode ParseVersionNode(const Bytes& bytes, std::size_t offset, std::size_t end)
{
    VersionNode node;
    const std::size_t length = At<WORD>(bytes, offset);
    const std::size_t valueLength = At<WORD>(bytes, offset + 2);
    const bool text = At<WORD>(bytes, offset + 4) == 1;
    const std::size_t nodeEnd = std::min(end, offset + length);
    // Three words come before the key: total length, value length and the text flag.
    std::size_t cursor = offset + 6;
    while (cursor + 1 < nodeEnd && At<WCHAR>(bytes, cursor) != 0) {
        node.Key += At<WCHAR>(bytes, cursor);
        cursor += 2;
    }
    // Skips the key's terminating null, then the padding. For the root, 6 bytes of header and 30
    // of VS_VERSION_INFO end at 36; the null makes 38, and the value starts at 40.
    cursor = Align4(cursor + 2);
    // Text lengths count UTF-16 units and binary lengths count bytes, so a text length of 8 means
    // 16 bytes.
    const std::size_t valueBytes = text ? valueLength * 2 : valueLength;
    // A value that would pass the node's end is left empty, so the size and text checks on it fail
    // instead of reading beyond the node.
    if (cursor + valueBytes <= nodeEnd)
        node.Value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(cursor),
                          bytes.begin() + static_cast<std::ptrdiff_t>(cursor + valueBytes));
    cursor = Align4(cursor + valueBytes);
    // A child needs at least its 6 header bytes. A child length of zero ends the loop, since the
    // cursor would otherwise stop moving forward.
    while (cursor + 6 <= nodeEnd && length > 0) {
        const std::size_t childLength = At<WORD>(bytes, cursor);
        if (childLength == 0)
            break;
        node.Children.push_back(ParseVersionNode(bytes, cursor, nodeEnd));
        // Steps by the child's declared length, then over padding that the length does not
        // include.
        cursor = Align4(cursor + childLength);
    }
    return node;
}

// A version string value: UTF-16 up to its terminating null.
std::wstring TextValue(const VersionNode& node)
{
    std::wstring text;
    // Takes two bytes at a time, low byte first, and ignores an odd byte at the end. A value
    // without a null is read to its end.
    for (std::size_t i = 0; i + 1 < node.Value.size(); i += 2) {
        const auto c = static_cast<wchar_t>(node.Value[i] | (node.Value[i + 1] << 8));
        if (c == 0)
            break;
        text += c;
    }
    return text;
}

void CheckManifest(Checks& checks, HMODULE module)
{
    checks.ExpectEqual(NamesOfType(module, MAKEINTRESOURCEW(24)), 1, "one manifest: none added by the toolchain");
    const Resource manifest = Load(module, MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1), kEnglishUs);
    if (!checks.Expect(manifest.Found, "manifest 1 in English (United States)"))
        return;
    const std::string text(manifest.Data.begin(), manifest.Data.end());
    // Searching backwards from position 0 can match only at the very start, so even three bytes of
    // byte-order mark in front would fail this.
    checks.Expect(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0) == 0,
                  "the manifest opens with the XML declaration, no byte-order mark");
    // Every setting, in document order.
    const char* const settings[] = {
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\" "
        "xmlns:asmv3=\"urn:schemas-microsoft-com:asm.v3\">",
        "<asmv3:application>",
        "<asmv3:windowsSettings xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">",
        "<dpiAware>True/PM</dpiAware>",
        "<dependency>", "<dependentAssembly>", "<assemblyIdentity", "type=\"win32\"",
        "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"", "publicKeyToken=\"6595b64144ccf1df\"",
        "language=\"*\"", "processorArchitecture=\"*\"",
        "<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">", "<security>", "<requestedPrivileges>",
        "<requestedExecutionLevel", "level=\"asInvoker\"", "uiAccess=\"false\"",
        "<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">", "<application>",
        "<!-- Windows Vista -->", "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>",
        "<!-- Windows 7 -->", "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",
        "<!-- Windows 8 -->", "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",
        "<!-- Windows 8.1 -->", "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",
        "<!-- Windows 10 -->", "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
        "</application>", "</compatibility>", "</assembly>",
    };
    // Each search starts after the previous match, which is what enforces the order and lets
    // repeated text match separate places. A missing setting leaves the cursor where it was, so
    // the later ones are still checked.
    std::size_t cursor = 0;
    for (const char* setting : settings) {
        const std::size_t found = text.find(setting, cursor);
        checks.Expect(found != std::string::npos, std::string("manifest, in order: ") + setting);
        if (found != std::string::npos)
            cursor = found + std::strlen(setting);
    }
    // Counts opening tags: each '<' that does not begin a closing tag, a comment or the XML
    // declaration. The settings above hold 18 of them, five being supportedOS, so adding an
    // element to the manifest means changing both the list and this number.
    std::size_t elements = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        elements += text.compare(at, 2, "</") != 0 && text.compare(at, 4, "<!--") != 0 && text.compare(at, 2, "<?") != 0;
    checks.ExpectEqual(static_cast<long long>(elements), 18, "the manifest has no other elements");
}

void CheckVersion(Checks& checks, HMODULE module)
{
    const Resource version = Load(module, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), kEnglishUs);
    if (!checks.Expect(version.Found, "version resource 1 in English (United States)"))
        return;
    const VersionNode root = ParseVersionNode(version.Data, 0, version.Data.size());
    checks.ExpectText(root.Key, L"VS_VERSION_INFO", "root key");
    // The size must match exactly before the copy below, which reads that many bytes from the
    // value.
    if (!checks.ExpectEqual(static_cast<long long>(root.Value.size()), sizeof(VS_FIXEDFILEINFO), "fixed part size"))
        return;
    VS_FIXEDFILEINFO fixed{};
    std::memcpy(&fixed, root.Value.data(), sizeof(fixed));
    struct Field {
        const char* Name;
        DWORD Actual;
        DWORD Expected;
    };
    const Field fields[] = {
        {"signature", fixed.dwSignature, 0xFEEF04BD},       {"structure version", fixed.dwStrucVersion, 0x00010000},
        {"file version high", fixed.dwFileVersionMS, 0x00010000}, {"file version low", fixed.dwFileVersionLS, 0},
        {"product version high", fixed.dwProductVersionMS, 0x00010000},
        {"product version low", fixed.dwProductVersionLS, 0}, {"file flags mask", fixed.dwFileFlagsMask, 0x3F},
        {"file flags", fixed.dwFileFlags, 0},               {"file OS", fixed.dwFileOS, 4},
        {"file type", fixed.dwFileType, 1},                 {"file subtype", fixed.dwFileSubtype, 0},
        {"file date high", fixed.dwFileDateMS, 0},          {"file date low", fixed.dwFileDateLS, 0},
    };
    for (const Field& field : fields)
        checks.ExpectEqual(field.Actual, field.Expected, std::string("version ") + field.Name);

    // Both children are taken by index below, so any other count has to stop here. The order
    // matters too: the strings come first.
    if (!checks.ExpectEqual(static_cast<long long>(root.Children.size()), 2, "StringFileInfo and VarFileInfo"))
        return;
    const VersionNode& strings = root.Children[0];
    const VersionNode& vars = root.Children[1];
    checks.ExpectText(strings.Key, L"StringFileInfo", "first block");
    checks.ExpectText(vars.Key, L"VarFileInfo", "second block");
    if (checks.ExpectEqual(static_cast<long long>(strings.Children.size()), 1, "one string table")) {
        const VersionNode& table = strings.Children[0];
        // The key is hexadecimal text: language 0409, then code page 04E4, which is 1252. The
        // Translation value below must state the same pair.
        checks.ExpectText(table.Key, L"040904E4", "string table key");
        if (checks.ExpectEqual(static_cast<long long>(table.Children.size()), 2, "exactly two strings")) {
            checks.ExpectText(table.Children[0].Key, L"FileVersion", "first string key");
            checks.ExpectText(TextValue(table.Children[0]), L"1.0.0.0", "FileVersion");
            checks.ExpectText(table.Children[1].Key, L"ProductVersion", "second string key");
            checks.ExpectText(TextValue(table.Children[1]), L"1.0.0.0", "ProductVersion");
        }
    }
    if (checks.ExpectEqual(static_cast<long long>(vars.Children.size()), 1, "one Var")) {
        checks.ExpectText(vars.Children[0].Key, L"Translation", "Var key");
        // Two little-endian words: 09 04 is 0x0409 and E4 04 is 0x04E4, or 1252.
        checks.Expect(vars.Children[0].Value == Bytes{0x09, 0x04, 0xE4, 0x04}, "translation 0x0409, code page 1252");
    }
}

void CheckIcon(Checks& checks, HMODULE module)
{
    checks.ExpectEqual(NamesOfType(module, MAKEINTRESOURCEW(14)), 1, "MAINICON is the only icon group");
    const Resource group = Load(module, MAKEINTRESOURCEW(14), L"MAINICON", kEnglishUs);
    if (!checks.Expect(group.Found, "group icon MAINICON in English (United States)"))
        return;
    checks.ExpectEqual(At<WORD>(group.Data, 2), 1, "icon directory type");
    if (!checks.ExpectEqual(At<WORD>(group.Data, 4), 5, "five images"))
        return;
    // Side is the real size in pixels. Bytes is the whole image resource, header included.
    struct Image {
        int Side;
        std::size_t Bytes; // 0: a PNG, any length
    };
    // A bitmap's length is a 40-byte header, four bytes per pixel and a one-bit mask with rows
    // padded to four bytes. For side 16 that is 40 + 1024 + 64 = 1128; for 48 it is 40 + 9216 +
    // 384 = 9640.
    const Image images[] = {{16, 1128}, {24, 2440}, {32, 4264}, {48, 9640}, {256, 0}};
    for (int i = 0; i < 5; ++i) {
        // The directory has a 6-byte header and then 14 bytes per image, so the fifth entry starts
        // at 62.
        const std::size_t entry = 6 + 14 * static_cast<std::size_t>(i);
        const Image& expected = images[i];
        const std::string at = "icon " + std::to_string(i + 1) + ": ";
        // Width and height are single bytes, which cannot hold 256; the format writes 0 for it.
        const int stored = expected.Side == 256 ? 0 : expected.Side;
        checks.Expect(At<BYTE>(group.Data, entry) == stored && At<BYTE>(group.Data, entry + 1) == stored,
                      at + "size " + std::to_string(expected.Side));
        checks.Expect(At<BYTE>(group.Data, entry + 2) == 0 && At<WORD>(group.Data, entry + 4) == 1 &&
                          At<WORD>(group.Data, entry + 6) == 32,
                      at + "no palette, one plane, 32 bits per pixel");
        // This word is what links the directory entry to its separate image resource. Requiring i
        // + 1 lets the next line load the image by position.
        checks.ExpectEqual(At<WORD>(group.Data, entry + 12), i + 1, at + "identifier equals position");
        const Resource image = Load(module, MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(i + 1), kEnglishUs);
        // Goes on to the next image, so one missing image does not hide the results of the others.
        if (!checks.Expect(image.Found, at + "image resource in English (United States)"))
            continue;
        checks.ExpectEqual(static_cast<long long>(image.Data.size()), At<DWORD>(group.Data, entry + 8),
                           at + "directory names the image's length");
        if (expected.Bytes) {
            checks.ExpectEqual(static_cast<long long>(image.Data.size()), static_cast<long long>(expected.Bytes),
                               at + "bitmap bytes");
            // An icon bitmap states twice its visible height because the colour rows and the mask
            // rows are counted together: side 32 is stored as 64.
            checks.Expect(At<DWORD>(image.Data, 0) == 40 && At<LONG>(image.Data, 4) == expected.Side &&
                              At<LONG>(image.Data, 8) == 2 * expected.Side && At<WORD>(image.Data, 14) == 32,
                          at + "bitmap header with doubled height, 32 bits");
        } else {
            const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            const bool png = Bytes(image.Data.begin(), image.Data.begin() + 8) == signature;
            // PNG stores numbers high byte first, unlike the little-endian fields At reads: 00 00
            // 01 00 gives 256.
            const auto bigEndian = [&](std::size_t offset) {
                return (image.Data[offset] << 24) | (image.Data[offset + 1] << 16) | (image.Data[offset + 2] << 8) |
                       image.Data[offset + 3];
            };
            // The signature and the length are tested first, because the lambda and the indexing
            // after them do no bounds check. The 8-byte signature and the 25-byte header chunk
            // make up the first 33 bytes.
            checks.Expect(png && image.Data.size() > 33 && bigEndian(16) == 256 && bigEndian(20) == 256 &&
                              image.Data[24] == 8 && image.Data[25] == 6,
                          at + "PNG, 256x256, RGB with alpha, 8 bits per channel");
        }
    }
}

// What the window classes are registered with: the system must be able to make icons of it.
void CheckIconLoads(Checks& checks, HMODULE module)
{
    // Goes through the system's own icon loader, which CheckIcon's byte comparisons do not
    // exercise. The icons are not loaded as shared, so each one is destroyed here.
    for (int side : {16, 32, 48, 256}) {
        HANDLE icon = LoadImageW(module, L"MAINICON", IMAGE_ICON, side, side, LR_DEFAULTCOLOR);
        checks.Expect(icon != nullptr, "the system loads MAINICON at " + std::to_string(side) + " pixels");
        if (icon)
            DestroyIcon(static_cast<HICON>(icon));
    }
}

void CheckData(Checks& checks, HMODULE module, const std::wstring& tform1Path)
{
    const Resource form = Load(module, RT_RCDATA, L"TFORM1", kNeutral);
    if (checks.Expect(form.Found, "RCDATA TFORM1, language neutral")) {
        checks.ExpectEqual(static_cast<long long>(form.Data.size()), 771, "TFORM1 length");
        // Compares every byte with the file at the given path; the length above is checked
        // separately, so a size change is reported as a number.
        checks.Expect(form.Data == ReadFileBytes(tform1Path), "TFORM1 equals the description compiled on the host");
    }
    // The load above asks for one language only, so a second copy of the form in another language
    // would go unnoticed without this count.
    checks.ExpectEqual(LanguagesOf(module, RT_RCDATA, L"TFORM1"), 1, "TFORM1 in one language only");
    const Resource targets = Load(module, RT_RCDATA, L"PLATFORMTARGETS", kEnglishUs);
    checks.Expect(targets.Found && targets.Data == Bytes{0x01, 0x00}, "PLATFORMTARGETS is 01 00, English (United States)");
}

void CheckFile(Checks& checks, const std::wstring& exePath)
{
    const Bytes file = ReadFileBytes(exePath);
    // The DOS header keeps the position of the PE header at 0x3C. On an empty or short file both
    // reads give zero, and the signature check fails.
    const std::size_t pe = At<DWORD>(file, 0x3C);
    if (!checks.Expect(At<DWORD>(file, pe) == 0x00004550, "a PE file"))
        return;
    checks.ExpectEqual(At<WORD>(file, pe + 4), IMAGE_FILE_MACHINE_I386, "machine: 32-bit x86");
    // The optional header follows the 4-byte signature and the 20-byte file header.
    const std::size_t optional = pe + 24;
    checks.ExpectEqual(At<WORD>(file, optional), 0x10B, "32-bit optional header");
    checks.ExpectEqual(At<WORD>(file, optional + 68), IMAGE_SUBSYSTEM_WINDOWS_GUI, "GUI subsystem");

    // The export directory, found through the section table.
    const DWORD exportRva = At<DWORD>(file, optional + 96);
    const WORD sections = At<WORD>(file, pe + 6);
    // The section table starts after the optional header, whose size is read from the file header
    // and not assumed.
    const std::size_t table = optional + At<WORD>(file, pe + 20);
    // Turns an address in the loaded image into a position in the file. With a section at 0x2000
    // stored at 0x1200, address 0x2010 becomes 0x1210. An address in no section gives 0, which
    // serves as "not found" because the file's own header lies there.
    auto toOffset = [&](DWORD rva) -> std::size_t {
        for (WORD i = 0; i < sections; ++i) {
            const std::size_t s = table + 40 * static_cast<std::size_t>(i);
            const DWORD start = At<DWORD>(file, s + 12);
            // The size in memory and the size on disk can differ, so the larger one decides
            // whether an address belongs to the section.
            const DWORD size = std::max(At<DWORD>(file, s + 8), At<DWORD>(file, s + 16));
            if (rva >= start && rva < start + size)
                return rva - start + At<DWORD>(file, s + 20);
        }
        return 0;
    };
    const std::size_t exports = toOffset(exportRva);
    bool named = false;
    if (exportRva && exports) {
        // The directory holds the number of names and the address of a table of 4-byte addresses,
        // one for each name. The table's address and every entry in it need their own conversion
        // to a file position.
        const DWORD count = At<DWORD>(file, exports + 24);
        const std::size_t names = toOffset(At<DWORD>(file, exports + 32));
        for (DWORD i = 0; i < count && names; ++i) {
            const std::size_t name = toOffset(At<DWORD>(file, names + 4 * i));
            // The comparison is exact, leading underscore included, and one match among the names
            // is enough.
            named |= name && std::strcmp(reinterpret_cast<const char*>(file.data() + name), "_Form1") == 0;
        }
    }
    checks.Expect(named, "the export table names _Form1");
}

} // namespace

void CheckResources(Checks& checks, const DriverPaths& paths)
{
    // Works on the file alone, so its results are reported even when the module cannot be loaded.
    CheckFile(checks, paths.Exe32);
    // Loading as data runs none of the executable's code and only makes its resources readable.
    HMODULE module = LoadLibraryExW(paths.Exe32.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!checks.Expect(module != nullptr, "the executable loads as a resource module"))
        return;
    CheckManifest(checks, module);
    CheckVersion(checks, module);
    CheckIcon(checks, module);
    CheckIconLoads(checks, module);
    CheckData(checks, module, paths.Extra.empty() ? L"" : paths.Extra[0]);
    // Freed only after the last check, since the handle is used by all of them.
    FreeLibrary(module);
}
