// A plain text edit lays out each of its paragraphs whole, and a paragraph of megabytes
// takes seconds (one long word: minutes). The data exchange shows a line longer than a
// piece as pieces, one paragraph each, so that the edit lays out only the pieces in view;
// each piece but the last ends in a zero-width mark, and reading takes a mark with the
// paragraph break after it as nothing, so the text comes back whole.
#pragma once

#include <QString>

namespace qtplatform {

inline constexpr int kTextPieceLength = 2000;

// The text with every line longer than a piece cut into pieces, after a blank near the
// end of each piece where one is.
QString InPieces(const QString& text);
// What the user's text is, from what the edit holds.
QString WithoutPieces(QString shown);

}  // namespace qtplatform
