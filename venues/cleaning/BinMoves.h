#pragma once
// How litter goes into the bin and how the bins leave, for every place with a
// bin: the shared cleaning rules and the rooms that run their own.

namespace eng {
class Node;
class Sprite;
struct Vec2;
}

namespace cleaning {

// The piece, dropped onto the bin's drop zone, hops there once, then spins into
// the bin while it shrinks away.
void hopIntoTheBin(eng::Sprite* piece, const eng::Vec2& dropZone);
// Once the last piece is in, the bin waits 2 s and slides away to the left.
void sendBinAway(eng::Node* bin);

} // namespace cleaning
