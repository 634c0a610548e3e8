// Text written into the XML and JSON the tool produces.
#pragma once

#include <string>

// 1 when the text is well-formed UTF-8.
int validutf8(const std::string& text);

// The text with the five characters that XML gives a meaning (& < > " ')
// written as entity references, and line feed, carriage return and tab as
// character references, so that they stay what they are in an attribute.
std::string xmlescaped(const std::string& text);

// 1 when the text can stand in an XML document: well-formed UTF-8 without
// control characters other than tab, line feed and carriage return.
int xmlwritable(const std::string& text);

// The text as a JSON string, quotes included. Should it not be UTF-8, each
// byte above 127 is written as the character of that number.
std::string jsonquoted(const std::string& text);
