/*
 * Draws one field of a record as text inside a panel. bindField() turns the field name into an
 * index once, and paint() then uses that index for each record it is given. Plain single-line
 * values go through a small cache of laid-out texts; values with tabs or line breaks are drawn
 * directly.
 */
#include "widgets/DBText.h"

#include <QPainter>

#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "widgets/AnsiText.h"

namespace spravka::widgets {

namespace {
QFont layoutFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    return font;
}
}  // namespace

DBText::DBText(std::string name) : name_(std::move(name)), font_(layoutFont()) {}

void DBText::setDataField(std::string dataField) {
    dataField_ = std::move(dataField);
    // The old index belongs to the old name, so the field must be looked up again before text()
    // returns anything.
    unbindField();
}

void DBText::bindField(const data::DataSet& dataSet) {
    unbindField();
    // Set before the lookup can fail: after the exception fieldLookedUp() is true and hasField()
    // false, so a caller that checks the first does not raise the same error again.
    lookedUp_ = true;
    const data::Field* field = dataSet.findField(dataField_);
    if (!field) throw data::DatabaseError(name_, data::reason::fieldNotFound(dataField_));
    fieldIndex_ = std::size_t(field->index);
}

void DBText::unbindField() {
    lookedUp_ = false;
    fieldIndex_.reset();
}

QString DBText::text(const data::Record& record) const {
    // A record with fewer values than the bound index yields an empty text instead of a read past
    // its end.
    if (!fieldIndex_ || *fieldIndex_ >= record.values.size()) return {};
    return qStringFromAnsi(record.values[*fieldIndex_]);
}

void DBText::paint(QPainter& painter, const QPoint& panelOrigin, const data::Record& record, const QColor& background,
                   const QColor& windowText) const {
    const QRect box = geometry_.translated(panelOrigin);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, background);
    painter.setFont(font_);
    painter.setPen(color_.isValid() ? color_ : windowText);
    const QString shown = text(record);
    if (shown.contains(QLatin1Char('\t')) || shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r'))) {
        // No mnemonic flag: "&" is an ordinary character here.
        const int flags =
            Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
        painter.drawText(box, flags, shown);
    } else {
        painter.drawStaticText(box.topLeft(), laidOutText(shown));
    }
    painter.restore();
}

// The cache is keyed by the text alone, so a change of font, width or wrapping must clear it, as
// the setters do; colour comes from the painter's pen and needs no clearing. The returned
// reference holds only until the cache next changes.
const QStaticText& DBText::laidOutText(const QString& shown) const {
    auto found = laidOut_.constFind(shown);
    if (found != laidOut_.constEnd()) return *found;
    constexpr int keptTexts = 64;
    // Emptied before the insertion, so the new entry survives: the 65th different text drops the
    // 64 before it.
    if (laidOut_.size() >= keptTexts) laidOut_.clear();
    QStaticText text(shown);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    if (wordWrap_) text.setTextWidth(geometry_.width());
    text.prepare(QTransform(), font_);
    return *laidOut_.insert(shown, text);
}

}  // namespace spravka::widgets
