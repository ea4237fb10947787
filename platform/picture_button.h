#pragma once
// A button whose face is a picture (the navigation buttons of the lesson
// window): the picture fills the button, pressed it shifts by a pixel.
#include <QImage>
#include <string_view>

#include "platform/controls.h"

namespace plat {

class PictureButton : public Button {
    Q_OBJECT
  public:
    explicit PictureButton(QWidget* parent, std::string_view name = {});
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

  protected:
    void paintEvent(class QPaintEvent* e) override;

  private:
    QImage picture_;
};

}  // namespace plat
