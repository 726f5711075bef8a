#include "internal_decoders.h"

#include "base64_decoder.h"
#include "quoted_printable.h"
#include "temp_files.h"

#include <string>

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

using StreamDecoder = bool (*)(MimeFile&, uint32_t, ByteSink&, const MimeContext&);

bool DecodeIntoNewFile(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context,
                       StreamDecoder decode, const char* routine) {
    std::string name;
    CFile output;
    if (!NewFile(&name, output, part.mapiType, context)) {
        // Both decoders report this one text.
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
    bool written = decode(reader, window.GetLength(), sink, context);
    output.Close();
    window.Close();
    if (!written) {
        DeleteFileA(name.c_str());
        context.Error("LOADING: Error writing decoded data. (" + std::string(routine) + ")");
        return false;
    }
    return window.SetOwnedFile(name, 0, CMimePartFile::kToEnd, false);
}

}  // namespace

bool DecodeBase64BodyPart(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context) {
    return DecodeIntoNewFile(window, part, context, DecodeBase64Stream, "DecodeBase64BodyPart");
}

bool DecodeQuotedPrintableBodyPart(CMimePartFile& window, const MimeBodyPart& part, const MimeContext& context) {
    return DecodeIntoNewFile(window, part, context, DecodeQuotedPrintableStream, "DecodeQuotedPrintableBodyPart");
}
