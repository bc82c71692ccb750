// The screens drawn over the table: the about screen, the last trick and
// the statistics boxes, the help, the review and the boss screen. Each is
// an overlay on one stack: opening it saves what it covers (every cell, the
// colours and the cursor) and closing it gives that back cell for cell. The
// about screen and the two boxes show one at a time, the help and the
// review once each; the boss screen opens over anything.
#pragma once

enum class OVERLAY : signed char { about, lasttrick, statistics, help, review, boss };

// An overlay open from its creation until close(). When it would not open
// (one of its kind is showing) opened() is false and nothing was saved. Left
// without close(), as when the program ends from inside it, it only leaves
// the stack.
class OVERLAYSCOPE {
  public:
    explicit OVERLAYSCOPE(OVERLAY kind);
    ~OVERLAYSCOPE();
    OVERLAYSCOPE(const OVERLAYSCOPE&) = delete;
    OVERLAYSCOPE& operator=(const OVERLAYSCOPE&) = delete;

    bool opened() const { return isopen; }
    // Gives the covered screen back and leaves the stack.
    void close();

  private:
    bool isopen;
};

bool overlayopen(OVERLAY kind);
// The about screen or one of the history boxes.
bool boxshown();
