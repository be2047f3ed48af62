/*
 * Converts the update enumerations to and from the text the update service uses. Reading matches
 * case-insensitively through lowerCase, and text it does not know falls back to the enumeration's
 * default.
 */
#include "components/update_framework/bvUPTypes.h"

#include <cctype>

namespace bvUP {

std::string lowerCase(std::string text)
{
    // Casting through unsigned char keeps std::tolower defined for bytes above 0x7F, and under the
    // default C locale only A to Z change.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* priorityToString(Priority priority)
{
    switch (priority) {
    case Required:
        return "required";
    case Forced:
        return "forced";
    default:
        return "normal";
    }
}

Priority stringToPriority(std::string text)
{
    text = lowerCase(text);
    if (text == "required")
        return Required;
    if (text == "forced")
        return Forced;
    return Normal;
}

// SHA1 is the only value, so the argument is ignored.
const char* hashFunctionToString(HashFunction)
{
    return "SHA1";
}

// The text is ignored, so even "md5" or "" reads as SHA1.
HashFunction stringToHashFunction(std::string)
{
    return SHA1;
}

const char* fileFormatToString(FileFormat format)
{
    return format == ZIP ? "ZIP" : "ISO";
}

FileFormat stringToFileFormat(std::string text)
{
    // "ZIP" and "Zip" both read as ZIP, while "iso", "tar" and "" all read as ISO.
    return lowerCase(text) == "zip" ? ZIP : ISO;
}

const char* reasonToString(Reason reason)
{
    switch (reason) {
    case Feature:
        return "feature";
    case Bugfix:
        return "bugfix";
    case Security:
        return "security";
    default:
        return "no reason";
    }
}

Reason stringToReason(std::string text)
{
    text = lowerCase(text);
    if (text == "feature")
        return Feature;
    if (text == "bugfix")
        return Bugfix;
    if (text == "security")
        return Security;
    return NoReason;
}

}  // namespace bvUP
