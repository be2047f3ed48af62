#pragma once

#include <string>

namespace bvUP {

// How urgent an offered update is.
enum Priority { Normal = 0, Required = 1, Forced = 2 };
// The digest the update service publishes; only SHA-1 exists.
enum HashFunction { SHA1 = 0 };
// The package format.
enum FileFormat { ISO = 0, ZIP = 1 };
// Why the update was made.
enum Reason { NoReason = 0, Feature = 1, Bugfix = 2, Security = 3 };

// Text forms as the update service and the configuration record write them. A
// value outside its enumeration writes the default's text. Reading lower-cases
// first; an unknown text reads as the default (every text reads as SHA1).
const char* priorityToString(Priority priority);
Priority stringToPriority(std::string text);
const char* hashFunctionToString(HashFunction function);
HashFunction stringToHashFunction(std::string text);
const char* fileFormatToString(FileFormat format);
FileFormat stringToFileFormat(std::string text);
const char* reasonToString(Reason reason);
Reason stringToReason(std::string text);

// ASCII lower case; keys and enumeration texts of the update service are ASCII.
std::string lowerCase(std::string text);

}  // namespace bvUP
