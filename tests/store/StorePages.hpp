#pragma once

#include <string>

namespace zuv::test {

/// A made-up Android store page with every field the record is read from, in page order.
inline std::string StorePage(const std::string& description = "A city to drive in.") {
    return "<html><head><meta itemprop=\"description\" content=\"ignored\"></head><body>"
           "<img src=\"https://play-lh.example/logo=w48\" alt=\"store\">"
           "<img src=\"https://play-lh.example/icon=w240-h480\" alt=\"icon\">"
           "<h1 itemprop=\"name\"><span>Car &#8482;Driving</span></h1>"
           "<a href=\"/store/apps/dev?id=4242\">ZUV Games</a>"
           "<div data-screenshot-item-index=\"0\"><img srcset=\"https://play-lh.example/shot1 2x\"></div>"
           "<meta itemprop=\"description\" content=\"" +
           description +
           "\">"
           "<div>Current Version</div><span>1.4.2</span>"
           "</body></html>";
}

}  // namespace zuv::test
