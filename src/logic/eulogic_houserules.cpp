// The classic computer's answers to the questions the house rules add.
#include "logic/eulogic.h"

namespace {

constexpr int pass = 0;
constexpr int goalone = 2;

} // namespace

int canadianorder(int result) {
    return result == goalone ? goalone : pass;
}
