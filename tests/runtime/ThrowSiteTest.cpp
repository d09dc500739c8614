#include "runtime/ThrowSite.h"

#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Outside the anonymous namespace, so that they are in the dynamic symbol table for dladdr.
void RaiseOutOfRange();
void RaiseInt();

[[gnu::noinline]] void RaiseOutOfRange()
{
    throw std::out_of_range("raised here");
}

// Nothing follows the throw: the call that never returns is the function's last instruction.
[[gnu::noinline]] void RaiseInt()
{
    throw 42;
}

namespace {

struct FunctionRange {
    std::uintptr_t Start = 0;
    std::uintptr_t Size = 0;
};

FunctionRange FunctionHolding(const void* address)
{
    Dl_info info{};
    void* entry = nullptr;
    if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry)
        return {};
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    return {reinterpret_cast<std::uintptr_t>(info.dli_saddr), symbol->st_size};
}

TEST(ThrowSiteTest, NamesAnAddressInsideTheRaisingFunction)
{
    for (void (*raise)() : {&RaiseOutOfRange, &RaiseInt}) {
        const void* site = nullptr;
        try {
            raise();
        } catch (...) {
            site = CurrentThrowSite();
        }
        ASSERT_NE(site, nullptr);
        const FunctionRange raiser = FunctionHolding(site);
        EXPECT_EQ(raiser.Start, reinterpret_cast<std::uintptr_t>(raise));
        const auto at = reinterpret_cast<std::uintptr_t>(site);
        EXPECT_GE(at, raiser.Start);
        EXPECT_LT(at, raiser.Start + raiser.Size);
    }
}

// The file name of the loaded object whose code (an executable segment) holds the address; empty
// when none does.
std::string ModuleWhoseCodeHolds(const void* address)
{
    struct Search {
        std::uintptr_t Address;
        std::string Module;
    } search{reinterpret_cast<std::uintptr_t>(address), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& wanted = *static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) && wanted.Address >= start &&
                    wanted.Address < start + segment.p_memsz) {
                    const std::string path = info->dlpi_name;
                    wanted.Module = path.substr(path.find_last_of('/') + 1);
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.Module;
}

template <typename Caught>
const void* SiteOf(void (*raise)())
{
    try {
        raise();
    } catch (const Caught&) {
        return CurrentThrowSite();
    }
    ADD_FAILURE() << "nothing was thrown";
    return nullptr;
}

// The shared C++ runtime's own throws have their site too: in the runtime's code that raised them,
// not in the program that called it.
TEST(ThrowSiteTest, TheSharedCppRuntimesThrowsAreRecordedInsideIt)
{
    const void* atSite = SiteOf<std::out_of_range>([] { static_cast<void>(std::vector<int>().at(0)); });
    const void* stoiSite = SiteOf<std::invalid_argument>([] { static_cast<void>(std::stoi("no number")); });
    for (const auto& [call, site] : {std::pair{"vector::at", atSite}, std::pair{"stoi", stoiSite}}) {
        SCOPED_TRACE(call);
        ASSERT_NE(site, nullptr);
        const std::string module = ModuleWhoseCodeHolds(site);
        EXPECT_EQ(module.rfind("libstdc++.so", 0), 0u) << "the site lies in '" << module << "'";
    }
}

// With every record taken by exceptions kept alive, a further throw has no site: its report must
// not take the address of another one, and the records come back as the kept ones are freed.
TEST(ThrowSiteTest, AThrowBeyondTheRecordsHasNoSite)
{
    std::vector<std::exception_ptr> kept;
    for (;;) {
        try {
            RaiseInt();
        } catch (...) {
            if (!CurrentThrowSite())
                break;
            kept.push_back(std::current_exception());
        }
        ASSERT_LT(kept.size(), 1000u) << "every throw found a free record";
    }
    EXPECT_FALSE(kept.empty());
    kept.clear();
    EXPECT_NE(SiteOf<int>(&RaiseInt), nullptr);
}

// A handler may keep the exception and rethrow it later, as the event loop does with what a
// callback threw: the site lasts as long as the object.
TEST(ThrowSiteTest, AKeptExceptionKeepsItsSite)
{
    std::exception_ptr kept;
    const void* site = nullptr;
    try {
        RaiseInt();
    } catch (...) {
        kept = std::current_exception();
        site = CurrentThrowSite();
    }
    ASSERT_NE(site, nullptr);
    try {
        std::rethrow_exception(kept);
    } catch (int) {
        EXPECT_EQ(CurrentThrowSite(), site);
    }
}

} // namespace
