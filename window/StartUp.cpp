#include "window/StartUp.h"

std::unique_ptr<TForm1> createForm1() {
    auto form = std::make_unique<TForm1>();
    form->paintStartUpPicture();
    form->clearPanels();
    form->setStartUpBounds();
    return form;
}
