#pragma once

#include <QImage>
#include <QWidget>

namespace spravka::widgets {

// A picture drawn on its parent at its own size at the control's top-left corner. Transparent: the pixels of
// the colour of the picture's bottom-left pixel are not drawn, so the parent shows through them.
class Image : public QWidget {
public:
    explicit Image(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prepare();

    QImage picture_;
    QImage shown_;
    bool transparent_ = false;
};

}  // namespace spravka::widgets
