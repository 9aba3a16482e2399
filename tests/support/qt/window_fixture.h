// A fixture with the window shown (offscreen), a driver for it and the web
// pages it asked to open; none is opened.
#pragma once

#include <gtest/gtest.h>

#include <QUrl>
#include <string>
#include <vector>

#include "form_driver.h"
#include "window_rules.h"

namespace vullo::test {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form.setPageOpener([this](const QUrl& url) {
            opened.push_back(url);
            return openerWorks;
        });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // What is wrong with the picture of the board now (window_rules.h).
    std::string pictureFault() {
        FreshPicture fresh(form.picture().scale());
        return vullo::test::pictureFault(form, fresh);
    }

    TForm1 form;
    FormDriver d{form};
    std::vector<QUrl> opened;
    bool openerWorks = true;  // what the opener answers
};

}  // namespace vullo::test
