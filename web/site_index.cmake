# Writes the site's index.html (cmake -P): web/page/index.html with
# page.css inside it in place of its link, and the page's words in every
# language (the JSON the node program WORDS prints) in place of the
# placeholder of its script element pageWords, and their languageKeys
# alone in the head's, for the keys that come before the rest is there.
#   -DNODE=node -DWORDS=page_words.js -DHTML=index.html -DCSS=page.css -DOUT=site/index.html
execute_process(COMMAND ${NODE} ${WORDS} OUTPUT_VARIABLE words RESULT_VARIABLE failed)
if(failed OR NOT words MATCHES "^{")
    message(FATAL_ERROR "${WORDS} gave no words (${failed})")
endif()
string(STRIP "${words}" words)
# Inside a script element nothing may close it.
string(REPLACE "</" "<\\/" words "${words}")
file(READ ${HTML} html)
file(READ ${CSS} css)
string(REPLACE "<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${css}</style>" html "${html}")
string(JSON keys GET "${words}" languageKeys)
string(REPLACE "@LANGUAGE_KEYS@" "${keys}" html "${html}")
string(REPLACE "@PAGE_WORDS@" "${words}" html "${html}")
file(WRITE ${OUT}.new "${html}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
