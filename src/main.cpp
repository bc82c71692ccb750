/*
 * Hands the command line to euchremain and exits with its result.
 */
#include "rules/eumain.h"

int main(int argc, char** argv) {
    return euchremain(argc, argv);
}
