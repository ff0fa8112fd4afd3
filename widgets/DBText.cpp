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
    unbindField();
}

void DBText::bindField(const data::DataSet& dataSet) {
    unbindField();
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
    // No mnemonic flag: "&" is an ordinary character here.
    const int flags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(box, flags, text(record));
    painter.restore();
}

}  // namespace spravka::widgets
