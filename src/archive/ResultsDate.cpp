#include "archive/ResultsDate.h"

#include <string>

namespace ResultsDate {
namespace {
using View = QByteArrayView;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only, 1..maxDigits of them; -1 otherwise.
int smallNumber(View v, int maxDigits)
{
    if (v.isEmpty() || v.size() > maxDigits)
        return -1;
    int value = 0;
    for (char c : v) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A word in plain lower-case letters: accented i and e (UTF-8 or Latin-1) lose their accent, a
// becomes ae ("März" reads as "Maerz"); empty when anything else is in it.
std::string plainWord(View word)
{
    std::string out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            out += char(c | 0x20);
        } else if (c == 0xC3 && i + 1 < word.size()) { // UTF-8 ì Ì è é
            const auto d = static_cast<unsigned char>(word[++i]);
            if (d == 0xAC || d == 0x8C)
                out += 'i';
            else if (d == 0xA8 || d == 0xA9 || d == 0x88 || d == 0x89)
                out += 'e';
            else if (d == 0xA4 || d == 0x84) // ä Ä
                out += "ae";
            else
                return {};
        } else if (c == 0xEC || c == 0xCC) { // Latin-1 ì Ì
            out += 'i';
        } else if (c == 0xE4 || c == 0xC4) { // Latin-1 ä Ä
            out += "ae";
        } else {
            return {};
        }
    }
    return out;
}

// Whether `word` is a name of the list or a beginning of at least three letters of one.
bool abbreviates(const std::string& word, std::initializer_list<const char*> names)
{
    if (word.size() < 3)
        return false;
    for (const char* name : names)
        if (std::string(name).compare(0, word.size(), word) == 0)
            return true;
    return false;
}

bool isWeekday(View word)
{
    while (!word.isEmpty() && (word.back() == '.' || word.back() == ','))
        word.chop(1);
    const std::string w = plainWord(word);
    // German weekdays are shortened to two letters.
    for (const char* shortName : {"mo", "di", "mi", "do", "fr", "sa", "so"})
        if (w == shortName)
            return true;
    return abbreviates(w, {"monday", "tuesday",  "wednesday", "thursday",   "friday",  "saturday", "sunday",
                           "lunedi", "martedi",  "mercoledi", "giovedi",    "venerdi", "sabato",   "domenica",
                           "montag", "dienstag", "mittwoch",  "donnerstag", "freitag", "samstag",  "sonntag"});
}
}

int monthFromName(View word)
{
    if (word.endsWith('.'))
        word.chop(1);
    const std::string w = plainWord(word);
    static const char* const english[] = {"january", "february", "march",     "april",   "may",      "june",
                                          "july",    "august",   "september", "october", "november", "december"};
    static const char* const italian[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                          "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    static const char* const german[] = {"januar", "februar", "maerz",     "april",   "mai",      "juni",
                                         "juli",   "august",  "september", "oktober", "november", "dezember"};
    for (int m = 0; m < 12; ++m)
        if (abbreviates(w, {english[m], italian[m], german[m]}))
            return m + 1;
    return 0;
}

namespace {
// The German form with the day's dot: "28. Juni 2024", "28. Okt. 2024"; kind None if it is not.
Parts germanDate(View text)
{
    Parts out;
    const qsizetype dot = text.indexOf(". ");
    const int day = dot > 0 ? smallNumber(text.first(dot), 2) : -1;
    if (day < 0)
        return out;
    const View rest = text.sliced(dot + 2).trimmed();
    const qsizetype space = rest.indexOf(' ');
    if (space < 0)
        return out;
    const int month = monthFromName(rest.first(space));
    const View yearText = rest.sliced(space + 1).trimmed();
    const int year = yearText.size() == 4 ? smallNumber(yearText, 4) : -1;
    if (month > 0 && year >= 0)
        out = {Parts::Exact, year, month, day};
    return out;
}

// The date in a field with no weekday before it.
Parts dateWithoutWeekday(View text)
{
    Parts out;
    // A time after the date ("2012-10-05 20:45", "2012-10-05T20:45:00") is left aside.
    for (qsizetype i = 6; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != 'T')
            continue;
        const View rest = text.sliced(i + 1).trimmed();
        bool time = rest.contains(':');
        for (char c : rest)
            time = time && (isDigit(c) || c == ':' || c == '.');
        if (time)
            text = text.first(i).trimmed();
        break;
    }
    if (const Parts german = germanDate(text); german.kind != Parts::None)
        return german;
    if (text.size() == 8 && smallNumber(text, 8) >= 0) { // yyyymmdd
        const int year = smallNumber(text.first(4), 4), month = smallNumber(text.sliced(4, 2), 2),
                  day = smallNumber(text.sliced(6, 2), 2);
        if (year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
            out = {Parts::Exact, year, month, day};
        return out;
    }
    qsizetype cut1 = -1;
    for (qsizetype i = 0; i < text.size() && cut1 < 0; ++i)
        if (text[i] == '/' || text[i] == '-' || text[i] == '.' || text[i] == ' ')
            cut1 = i;
    if (cut1 < 0)
        return out;
    const char separator = text[cut1];
    const qsizetype cut2 = text.indexOf(separator, cut1 + 1);
    if (cut2 < 0 || text.indexOf(separator, cut2 + 1) >= 0)
        return out;
    const View p0 = text.first(cut1), p2 = text.sliced(cut2 + 1);
    View p1 = text.sliced(cut1 + 1, cut2 - cut1 - 1);
    if (p0.size() == 4 && smallNumber(p0, 4) >= 0) { // yyyy-mm-dd
        const int year = smallNumber(p0, 4), month = smallNumber(p1, 2), day = smallNumber(p2, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            out = {Parts::Exact, year, month, day};
        return out;
    }
    const int year = p2.size() == 4 ? smallNumber(p2, 4) : -1;
    if (year < 0)
        return out;
    // The month's name first: "June 28, 2024".
    if (separator == ' ' && p1.endsWith(','))
        p1.chop(1);
    if (const int month = monthFromName(p0)) {
        const int day = smallNumber(p1, 2);
        if (day >= 0)
            out = {Parts::Exact, year, month, day};
        return out;
    }
    const int first = smallNumber(p0, 2);
    if (first < 0)
        return out;
    const int second = smallNumber(p1, 2);
    if (second >= 0)
        return {Parts::EitherWay, year, first, second};
    if (const int month = monthFromName(p1))
        return {Parts::Exact, year, month, first};
    return out;
}
}

Parts parse(View text)
{
    text = text.trimmed();
    // A weekday before the date is left aside: "Ven 28/06/2024", "Friday, 28 June 2024", "Fr 28.06.2024".
    // Whether it is the date's weekday is not checked. A word that is both a weekday and a month
    // ("Mar") is the month when the rest is no date by itself: "Mar 28, 2024".
    if (const qsizetype space = text.indexOf(' '); space > 0 && isWeekday(text.first(space)))
        if (const Parts date = dateWithoutWeekday(text.sliced(space + 1).trimmed()); date.kind != Parts::None)
            return date;
    return dateWithoutWeekday(text);
}
}
