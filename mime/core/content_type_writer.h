// Content-Type values of the saving direction: the type, the parameters of the part and of its conversion
// row, and the engine's own X-MAPI parameters, each parameter at most once.
#pragma once

#include <optional>
#include <string>

namespace mime {

class MimeContext;

// Appends "; " (with separator) and attribute (with its "=") and value, the value quoted when it holds a
// blank or one of ( ) , . / : ; < = > ? @ [ \ ]. Nothing for an empty attribute or value.
void AppendParameter(std::string& text, const std::string& attribute, const std::string& value, bool separator);

// Appends "; " and the parameter unless the text's parameters already have its attribute (compared without
// regard to case). A parameter without "=" is never added.
bool AddParameterIfAbsent(std::string& contentType, const std::string& parameter);

// Adds one parameter text (attribute=value) once it reads as a parameter.
bool AddParameter(std::string& contentType, const std::string& parameter);

// Adds every readable item of a compacted list, up to its first unreadable one.
void AddParameterList(std::string& contentType, const std::string& list);

// A type text "type/subtype; parameters" compacted; none when its type does not read, or (with a message)
// when a parameter does not.
std::optional<std::string> ContentTypeFromText(const std::string& text, const MimeContext& context);

// Checks and compacts a stored parameter list in place (each item followed by ";"). False, with a message,
// when an item does not read or is not followed by ";": the text then ends after the last good item.
bool CheckStoredParameters(std::string& text, const MimeContext& context);

}  // namespace mime
