#include <algorithm>
#include <functional>

#include "logic/eulogic.h"

namespace {

struct HANDRANGE {
    std::int32_t from;
    std::int32_t to;
    int result;
};

// Every range of hand values worth a bid, inclusive, best hands first. A hand
// is read as five base-13 digits, highest card first: 12 11 10 9 8 is both
// bowers with the ace, king and queen of trump.
constexpr HANDRANGE handranges[] = {
    {368667, 371292, 2}, // 12 11 10 6 0 to 12 11 10 9 8
    {368532, 368666, 1}, // 12 11 10 0 0 to 12 11 10 5 5
    {368498, 368531, 2}, // 12 11 9 6 0 to 12 11 9 8 7
    {368349, 368497, 1}, // 12 11 9 0 0 to 12 11 9 5 5
    {368329, 368348, 2}, // 12 11 8 6 0 to 12 11 8 7 6
    {368166, 368328, 1}, // 12 11 8 0 0 to 12 11 8 5 5
    {368160, 368165, 2}, // 12 11 7 6 0 to 12 11 7 6 5
    {367800, 368159, 1}, // 12 11 5 4 4 to 12 11 7 5 5
    {367797, 367797, 1}, // 12 11 5 4 1
    {367786, 367786, 1}, // 12 11 5 3 3
    {367772, 367783, 1}, // 12 11 5 2 2 to 12 11 5 3 0
    {367757, 367757, 1}, // 12 11 5 1 0
    {366333, 366334, 2}, // 12 10 9 8 6 to 12 10 9 8 7
    {366321, 366332, 1}, // 12 10 9 8 0 to 12 10 9 8 5
    {366320, 366320, 2}, // 12 10 9 7 6
    {366152, 366319, 1}, // 12 10 9 0 0 to 12 10 9 7 5
    {366151, 366151, 2}, // 12 10 8 7 6
    {365612, 366150, 1}, // 12 10 5 5 0 to 12 10 8 7 5
    {363954, 363954, 2}, // 12 9 8 7 6
    {363909, 363953, 1}, // 12 9 8 4 0 to 12 9 8 7 5
    {363897, 363897, 1}, // 12 9 8 3 1
    {363415, 363870, 1}, // 12 9 5 5 0 to 12 9 8 1 0
    {361546, 361574, 1}, // 12 8 7 4 3 to 12 8 7 6 5
    {361387, 361392, 1}, // 12 8 6 5 0 to 12 8 6 5 5
    {359190, 359195, 1}, // 12 7 6 5 0 to 12 7 6 5 5
    {359021, 359026, 1}, // 12 7 5 5 0 to 12 7 5 5 5
    {356829, 356829, 1}, // 12 6 5 5 5
    {354631, 354631, 1}, // 12 5 5 5 4
    {337715, 337773, 1}, // 11 10 9 4 1 to 11 10 9 8 7
    {337545, 337590, 1}, // 11 10 8 4 0 to 11 10 8 7 6
    {337379, 337407, 1}, // 11 10 7 4 3 to 11 10 7 6 5
    {337220, 337225, 1}, // 11 10 6 5 0 to 11 10 6 5 5
    {337056, 337056, 1}, // 11 10 5 5 5
    {335361, 335393, 1}, // 11 9 8 5 0 to 11 9 8 7 6
    {335197, 335210, 1}, // 11 9 7 5 5 to 11 9 7 6 5
    {335023, 335028, 1}, // 11 9 6 5 0 to 11 9 6 5 5
    {334859, 334859, 1}, // 11 9 5 5 5
    {333012, 333013, 1}, // 11 8 7 6 4 to 11 8 7 6 5
    {333000, 333000, 1}, // 11 8 7 5 5
    {332830, 332831, 1}, // 11 8 6 5 4 to 11 8 6 5 5
    {332662, 332662, 1}, // 11 8 5 5 5
    {330634, 330634, 1}, // 11 7 6 5 5
    {330465, 330465, 1}, // 11 7 5 5 5
    {306804, 306832, 1}, // 10 9 8 5 4 to 10 9 8 7 6
    {306636, 306649, 1}, // 10 9 7 5 5 to 10 9 7 6 5
    {306466, 306467, 1}, // 10 9 6 5 4 to 10 9 6 5 5
    {304452, 304452, 1}, // 10 8 7 6 5
    {304270, 304270, 1}, // 10 8 6 5 5
    {302073, 302073, 1}, // 10 7 6 5 5
    {275891, 275891, 1}, // 9 8 7 6 5
};

} // namespace

int judgehandvalue(std::int32_t handvalue) {
    for (const HANDRANGE& range : handranges) {
        if (handvalue >= range.from && handvalue <= range.to) {
            return range.result;
        }
    }
    return 0;
}

// Of six values the lowest is left out.
std::int32_t bestfivevalue(const int* values, int count) {
    int sorted[7];
    std::copy(values, values + count, sorted);
    std::sort(sorted, sorted + count, std::greater<int>());
    std::int32_t handvalue = 0;
    for (int n = 0; n < 5; ++n) {
        handvalue = handvalue * 13 + sorted[n];
    }
    return handvalue;
}

int evaluatehand(const int* values, int count) {
    return judgehandvalue(bestfivevalue(values, count));
}
