// pTextPresenter.h — a styled text kept in a store (type code 13): every text of a document.
//
//   block: version (long, 101; 100 is read too), wrap (byte), singleLineOnly (byte), width (double),
//          index of the last paragraph (long, -1 for none), each paragraph (see textStore.h),
//          has-default-paragraph-style (byte) [paragraph style], has-default-character-style (byte)
//          [character style]. Nested style records use the block's version.
#pragma once
#include "store/ddSerializable.h"
#include "text/textPresenter.h"

class pTextPresenter : public textPresenter, public ddSerializable {
public:
    static constexpr qint32 typeCode = 13;
    qint32 version = 101;

    // An independent copy: content duplicated, layout settings and context kept.
    std::shared_ptr<pTextPresenter> clone() const { return copyOf(*this); }
    // The same for any text, so that it can be stored.
    static std::shared_ptr<pTextPresenter> copyOf(const textPresenter &text);

    QString serializeDUMP() override;
    qint32 serializTYP() const override { return typeCode; }
    // An unknown version or damaged content leaves the text empty and answers false, so the store
    // keeps the block's bytes untouched.
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
