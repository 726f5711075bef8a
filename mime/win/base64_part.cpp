#include "base64_part.h"

#include "base64_decoder.h"
#include "temp_files.h"

namespace {

class CFileSink : public ByteSink {
public:
    explicit CFileSink(CFile& file) : file_(file) {}
    bool Write(const char* data, size_t size) override {
        try {
            file_.Write(data, static_cast<UINT>(size));
            return true;
        } catch (CFileException* error) {
            error->Delete();
            return false;
        }
    }

private:
    CFile& file_;
};

}  // namespace

bool DecodeBase64BodyPart(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context) {
    std::string name;
    CFile output;
    if (!NewFile(&name, output, part.mapiType, context)) {
        context.Error("LOADING: error creating decode file. (DecodeQuotedPrintableBodyPart)");
        return false;
    }
    if (!window.Open()) {
        output.Close();
        DeleteFileA(name.c_str());
        return false;
    }
    PartFileReader reader(window);
    CFileSink sink(output);
    bool written = DecodeBase64Stream(reader, window.GetLength(), sink, context);
    output.Close();
    window.Close();
    if (!written) {
        DeleteFileA(name.c_str());
        context.Error("LOADING: Error writing decoded data. (DecodeBase64BodyPart)");
        return false;
    }
    return window.SetOwnedFile(name, 0, CMimePartFile::kToEnd, false);
}
