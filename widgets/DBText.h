#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <optional>
#include <string>

class QPainter;

namespace spravka::data {
class DataSet;
struct Record;
}  // namespace spravka::data

namespace spravka::widgets {

// A data text of the record list's panel layout. It is no window of its own: the list draws it once for every
// record of its record window, in that record's panel.
class DBText {
public:
    explicit DBText(std::string name);

    const std::string& name() const { return name_; }

    const std::string& dataField() const { return dataField_; }
    void setDataField(std::string dataField);

    // Relative to the panel's top-left corner.
    QRect geometry() const { return geometry_; }
    void setGeometry(const QRect& geometry) {
        geometry_ = geometry;
        laidOut_.clear();
    }

    QFont font() const { return font_; }
    void setFont(const QFont& font) {
        font_ = font;
        laidOut_.clear();
    }

    // An invalid colour (the default) draws in the window-text colour that the list passes to paint().
    QColor color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap) {
        wordWrap_ = wordWrap;
        laidOut_.clear();
    }

    // Looks the field up by name, without regard to letter case; a dataset without it is an error that names this
    // text. The lookup is done once per opening of the dataset: fieldLookedUp() tells whether it was.
    void bindField(const data::DataSet& dataSet);
    void unbindField();
    bool fieldLookedUp() const { return lookedUp_; }
    bool hasField() const { return fieldIndex_.has_value(); }

    // The record's value of the field; nothing while no field is bound.
    QString text(const data::Record& record) const;

    // Fills its box with the panel's background and draws the text in it, cut off at the box's edges.
    void paint(QPainter& painter, const QPoint& panelOrigin, const data::Record& record, const QColor& background,
               const QColor& windowText) const;

private:
    const QStaticText& laidOutText(const QString& shown) const;

    std::string name_;
    std::string dataField_;
    QRect geometry_;
    QFont font_;
    QColor color_;
    bool wordWrap_ = false;
    bool lookedUp_ = false;
    std::optional<std::size_t> fieldIndex_;
    // Laid-out texts: the list paints the same few values again on every change of its records.
    mutable QHash<QString, QStaticText> laidOut_;
};

}  // namespace spravka::widgets
