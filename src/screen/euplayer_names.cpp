// First names for the computer seats: capitals, at most seven letters, so
// that two of them and a slash fit the right-hand score board.
#include "screen/euplayer.h"

const char* const computernames[computernamecount] = {
    "ALICE", "ANNA", "ARTHUR", "BEN",    "BETTY", "BILL",   "BRENDA", "CARL",  "CAROL",  "CHARLIE",
    "CLARA", "DAN",  "DAVE",   "DIANE",  "DORIS", "EDDIE",  "EDNA",   "ELLEN", "EMMA",   "FRANK",
    "FRED",  "GAIL", "GEORGE", "GRACE",  "HAL",   "HANK",   "HAZEL",  "HELEN", "IRENE",  "JACK",
    "JANE",  "JOAN", "KATE",   "LARRY",  "LINDA", "LOUISE", "MABEL",  "MARGE", "MARTHA", "MIKE",
    "NANCY", "NORA", "OSCAR",  "PAUL",   "PEGGY", "RALPH",  "ROSE",   "RUTH",  "SAM",    "SUSAN",
    "TED",   "TOM",  "VERA",   "WALTER", "WANDA",
};
