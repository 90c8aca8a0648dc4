#include "text/morse_table.h"

namespace krt {
namespace {

struct MorseSign {
  Character character;
  TextView pattern;
};

constexpr MorseSign kSigns[] = {
    {u'A', u".-"},       {u'B', u"-..."},      {u'C', u"-.-."},   {u'D', u"-.."},
    {u'E', u"."},        {u'F', u"..-."},      {u'G', u"--."},    {u'H', u"...."},
    {u'I', u".."},       {u'J', u".---"},      {u'K', u"-.-"},    {u'L', u".-.."},
    {u'M', u"--"},       {u'N', u"-."},        {u'O', u"---"},    {u'P', u".--."},
    {u'Q', u"--.-"},     {u'R', u".-."},       {u'S', u"..."},    {u'T', u"-"},
    {u'U', u"..-"},      {u'V', u"...-"},      {u'W', u".--"},    {u'X', u"-..-"},
    {u'Y', u"-.--"},     {u'Z', u"--.."},      {u'0', u"-----"},  {u'1', u".----"},
    {u'2', u"..---"},    {u'3', u"...--"},     {u'4', u"....-"},  {u'5', u"....."},
    {u'6', u"-...."},    {u'7', u"--..."},     {u'8', u"---.."},  {u'9', u"----."},
    {u'.', u".-.-.-"},   {u'?', u"..--.."},    {u'(', u"-.--.-"}, {u':', u"---..."},
    {u',', u"--..--"},   {u'/', u"-..-."},     {u'=', u"-...-"},  {u';', u"-.-.-."},
    {kSignKn, u"-.--."}, {kSignSk, u"...-.-"},
};

}  // namespace

TextView MorseTable(Character c) {
  for (const MorseSign& sign : kSigns) {
    if (sign.character == c) return sign.pattern;
  }
  return {};
}

}  // namespace krt
