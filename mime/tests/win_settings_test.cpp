#include "cmime.h"
#include "modal.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

SCODE STDMETHODCALLTYPE TestAllocateBuffer(ULONG size, LPVOID* out) {
    *out = std::calloc(1, size);
    return *out ? 0 : MAPI_E_NOT_ENOUGH_MEMORY;
}
SCODE STDMETHODCALLTYPE TestAllocateMore(ULONG size, LPVOID, LPVOID* out) { return TestAllocateBuffer(size, out); }
ULONG STDMETHODCALLTYPE TestFreeBuffer(LPVOID buffer) {
    std::free(buffer);
    return 0;
}

#define NOT_USED(name) \
    HRESULT STDMETHODCALLTYPE name() override { return E_NOTIMPL; }

// A profile section that holds the profile file path and the section name.
class FakeProfileSection : public IProfSect {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SaveChanges(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override {
        ++reads;
        // One block: the two values and then their texts.
        size_t size = 2 * sizeof(SPropValue) + file.size() + section.size() + 2;
        auto* block = static_cast<char*>(std::calloc(1, size));
        auto* props = reinterpret_cast<SPropValue*>(block);
        char* text = block + 2 * sizeof(SPropValue);
        const std::string* texts[] = {&file, &section};
        for (int i = 0; i < 2; ++i) {
            props[i].ulPropTag = tags->aulPropTag[i];
            std::strcpy(text, texts[i]->c_str());
            props[i].Value.lpszA = text;
            text += texts[i]->size() + 1;
        }
        *count = 2;
        *values = props;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OpenProperty(ULONG, LPCIID, ULONG, ULONG, LPUNKNOWN*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetProps(ULONG, LPSPropValue, LPSPropProblemArray*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray, LPSPropProblemArray*) override { return E_NOTIMPL; }
    NOT_USED(CopyTo) NOT_USED(GetNamesFromIDs) NOT_USED(GetIDsFromNames) NOT_USED(Slot13) NOT_USED(Slot14)
    NOT_USED(Slot15) NOT_USED(Slot16) NOT_USED(Slot17) NOT_USED(Slot18)

    std::string file, section;
    ULONG references = 1;
    int reads = 0;
};

class FakeSupport : public IXPSupport {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetMemAllocRoutines(LPALLOCATEBUFFER* a, LPALLOCATEMORE* m, LPFREEBUFFER* f,
                                                  LPVOID*) override {
        *a = TestAllocateBuffer;
        *m = TestAllocateMore;
        *f = TestFreeBuffer;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OpenProfileSection(LPMAPIUID, ULONG, LPPROFSECT* out) override {
        if (!profileOpens) return MAPI_E_NOT_FOUND;
        section.AddRef();
        *out = &section;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFinalRoutine(ULONG, LPFINALROUTINE*, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SpoolerYield(ULONG) override {
        ++yields;
        return 0;
    }
    HRESULT STDMETHODCALLTYPE OpenAddressBook(LPCIID, ULONG, LPADRBOOK*) override { return MAPI_E_NOT_FOUND; }
    NOT_USED(Slot4) NOT_USED(Slot5) NOT_USED(Slot6) NOT_USED(Slot7) NOT_USED(Slot9) NOT_USED(Slot11)
    NOT_USED(Slot12) NOT_USED(Slot13) NOT_USED(Slot14) NOT_USED(Slot15) NOT_USED(Slot16) NOT_USED(Slot17)
    NOT_USED(Slot18) NOT_USED(Slot19) NOT_USED(Slot20) NOT_USED(Slot21) NOT_USED(Slot22) NOT_USED(Slot24)
    NOT_USED(Slot25) NOT_USED(Slot26) NOT_USED(Slot27) NOT_USED(Slot28) NOT_USED(Slot29) NOT_USED(Slot30)
    NOT_USED(Slot31) NOT_USED(Slot32) NOT_USED(Slot33) NOT_USED(Slot34) NOT_USED(Slot35) NOT_USED(Slot36)
    NOT_USED(Slot37) NOT_USED(Slot38) NOT_USED(Slot39) NOT_USED(Slot40) NOT_USED(Slot41) NOT_USED(Slot42)

    FakeProfileSection section;
    bool profileOpens = true;
    int yields = 0;
};

class EngineSettings : public ::testing::Test {
protected:
    void SetUp() override {
        char base[MAX_PATH];
        GetTempPathA(sizeof base, base);
        profile_ = std::string(base) + "mimeset" + std::to_string(GetCurrentProcessId()) + ".prf";
        std::ofstream(profile_) << "[POP3]\r\nMIME_WarningFlags=0x1\r\nMIME_DefaultCharacterSet=ISO-8859-2\r\n"
                                   "MIME_ChooseAlternsUsingTableOrder=Yes\r\n[Other]\r\nMIME_LongLineLength=72\r\n";
        support_.section.file = profile_;
        support_.section.section = "POP3";
        CMime::ForgetSettings();
    }
    void TearDown() override {
        CMime::ForgetSettings();
        DeleteFileA(profile_.c_str());
        EXPECT_EQ(support_.section.references, 1u);
    }
    std::string profile_;
    FakeSupport support_;
};

TEST_F(EngineSettings, ReadOncePerProcessFromTheNamedSection) {
    {
        CMime first(&support_, nullptr);
        EXPECT_EQ(CMime::Settings().warningFlags, 0x0001);
        EXPECT_EQ(CMime::Settings().defaultCharacterSet, "ISO-8859-2");
        EXPECT_TRUE(CMime::Settings().chooseAlternativesByTableOrder);
        EXPECT_EQ(CMime::Settings().longLineLength, 80);
        EXPECT_EQ(first.AddressBook(), nullptr);
        EXPECT_NE(first.Allocators().allocateBuffer, nullptr);
    }
    CMime second(&support_, "Other");
    EXPECT_EQ(support_.section.reads, 1);
    EXPECT_EQ(CMime::Settings().longLineLength, 80);
    second.Yield();
    EXPECT_EQ(support_.yields, 1);
}

TEST_F(EngineSettings, SectionArgumentWins) {
    CMime engine(&support_, "Other");
    EXPECT_EQ(CMime::Settings().longLineLength, 72);
    EXPECT_EQ(CMime::Settings().warningFlags, 0xFFFF);
}

TEST_F(EngineSettings, FailuresAreShownAndDefaultsApply) {
    support_.profileOpens = false;
    modal::Script script;
    script.Box("INTERNAL: Opening profile section. (CMime)").Press(IDOK);
    CMime engine(&support_, nullptr);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(CMime::Settings().defaultCharacterSet, "ISO-8859-1");

    CMime::ForgetSettings();
    script.Box("INTERNAL: Getting memory allocation routines. (CMime)").Press(IDOK);
    script.Box("INTERNAL: Opening profile section. (CMime)").Press(IDOK);
    CMime withoutSupport(nullptr, nullptr);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(withoutSupport.Yield(), 0);
}

TEST_F(EngineSettings, ContextCarriesTheWarningMask) {
    CMime engine(&support_, nullptr);
    modal::Script script;
    script.Box("shown").Press(IDOK);
    MimeContext context = engine.Context(false);
    context.Warning(kWarnNonConformity, "switched off");
    context.Warning(kWarnCharacterSet, "shown");
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(context.DefaultCharset(), "ISO-8859-2");
}

}  // namespace
