// storyTestSetUp.h — what every test of the manuscript and its dialogs starts from: scripted dialogs,
// the two-language dictionary, the stored classes, letters of fixed widths (10 wide, lines 16 high,
// ascent 12) and no hooks to the application layer.
#pragma once
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "docframe/zun.h"
#include "store/pValueTypes.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"

#include <memory>

inline void prepareStoryTest(const std::shared_ptr<ScriptedDialogs> &dialogs) {
    dialogs::install(dialogs);
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    pValueTypes::registerAll();
    textUtils::registerValueClasses();
    textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    zun::hooks() = {};
}
