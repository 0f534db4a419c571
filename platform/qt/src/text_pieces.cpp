#include "text_pieces.h"

namespace qtplatform {
namespace {

constexpr QChar kPieceEnd(0x200B);  // zero width space: no character the suite's files hold
// A piece ends after the last blank of its second half, else at its length.
constexpr int kShortestPiece = kTextPieceLength / 2;

int PieceLength(const QString& text, int from, int lineEnd) {
    if (lineEnd - from <= kTextPieceLength) return lineEnd - from;
    const QStringView secondHalf = QStringView(text).mid(from + kShortestPiece, kTextPieceLength - kShortestPiece);
    const auto blank = secondHalf.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0) return kShortestPiece + static_cast<int>(blank) + 1;
    // Never between the two halves of a character beyond the basic plane.
    return text.at(from + kTextPieceLength - 1).isHighSurrogate() ? kTextPieceLength + 1 : kTextPieceLength;
}

}  // namespace

QString InPieces(const QString& text) {
    if (text.size() <= kTextPieceLength) return text;
    QString shown;
    shown.reserve(text.size() + text.size() / kShortestPiece * 2);
    for (int from = 0; from <= text.size();) {
        int lineEnd = text.indexOf(QLatin1Char('\n'), from);
        if (lineEnd < 0) lineEnd = static_cast<int>(text.size());
        while (true) {
            const int length = PieceLength(text, from, lineEnd);
            shown += QStringView(text).mid(from, length);
            from += length;
            if (from >= lineEnd) break;
            shown += kPieceEnd;
            shown += QLatin1Char('\n');
        }
        if (lineEnd < text.size()) shown += QLatin1Char('\n');
        from = lineEnd + 1;
    }
    return shown;
}

QString WithoutPieces(QString shown) {
    if (!shown.contains(kPieceEnd)) return shown;
    shown.remove(QString(kPieceEnd) + QLatin1Char('\n'));
    shown.remove(kPieceEnd);
    return shown;
}

}  // namespace qtplatform
