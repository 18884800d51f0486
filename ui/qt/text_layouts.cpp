/*
 * Lays out a text once with QTextLayout and shifts its glyph runs onto the whole-pixel baseline.
 * It keeps the runs and the advance in a map keyed by font and text, so a later call with the same
 * font and characters returns the stored result.
 */
#include "ui/qt/text_layouts.h"

#include "ui/qt/text.h"

#include <QTextLayout>

namespace ui::qt {

const TextLayouts::Laid& TextLayouts::laid(const Font& font, const QFont& qfont, const QFontMetrics& metrics,
                                           QPaintDevice* device, std::string_view ansi_text)
{
    std::string key = font.name;
    key += static_cast<char>(font.size);
    key += static_cast<char>(font.size >> 8);
    key += font.bold ? 'b' : 'r';
    key.append(ansi_text);
    if (const auto found = laid_.find(key); found != laid_.end())
        return found->second;
    // Reaching the bound empties the whole map, which invalidates every reference handed out
    // before, so a returned reference holds only until a later call.
    if (laid_.size() >= most)
        laid_.clear();

    const QString text = from_ansi(ansi_text);
    QTextLayout layout(text, qfont, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The baseline where drawText puts it: the font's whole-pixel ascent.
    const qreal baseline_shift = metrics.ascent() - line.ascent();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() += baseline_shift;
        run.setPositions(positions);
    }
    return laid_.emplace(std::move(key), Laid{std::move(runs), metrics.horizontalAdvance(text)}).first->second;
}

} // namespace ui::qt
