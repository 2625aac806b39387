// pShape.cpp — stored shapes.
//
// Block: one byte, the highest node index (node count - 1); then for each node a kind byte and doubles:
//   1  anchor              x, y
//   2  anchor, handle 1    x, y, h1.x, h1.y
//   3  anchor, handle 2    x, y, h2.x, h2.y
//   4  anchor, both        x, y, h1.x, h1.y, h2.x, h2.y
// A node of any other kind is read as a bare node at (0, 0) with nothing more read.
#include "store/pShape.h"

#include "base/trace.h"
#include "store/ddStream.h"

std::shared_ptr<pShape> pShape::from(const bShape &shape) {
    auto stored = std::make_shared<pShape>(shape);
    return stored->isStorable() ? stored : nullptr;
}

bool pShape::append(bPointplexPtr node) {
    if (!node || line.size() >= size_t(maxNodes)) return false;
    line.push_back(std::move(node));
    return true;
}

QString pShape::serializeDUMP() {
    QString s = "shape of " + QString::number(line.size()) + " nodes ";
    for (const auto &n : line)
        if (n) s += n->toStr();
    return s.trimmed();
}

QString pShape::serializeFIELDS() {
    QString s = "nodes=" + QString::number(line.size());
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    for (const auto &n : line) {
        if (!n) continue;
        s += " [" + num(n->x) + "," + num(n->y);
        s += n->h1 ? " / " + num(n->h1->x) + "," + num(n->h1->y) : QString(" / nil");
        s += n->h2 ? " / " + num(n->h2->x) + "," + num(n->h2->y) : QString(" / nil");
        s += "]";
    }
    return s;
}

bool pShape::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const int count = int(stream->readByte()) + 1;
    std::vector<bPointplexPtr> nodes;
    for (int i = 0; i < count && stream->ok(); ++i) {
        auto node = std::make_shared<bPointplex>(0, 0);
        const quint8 kind = stream->readByte();
        if (kind >= 1 && kind <= 4) {
            const double x = stream->readDouble();
            const double y = stream->readDouble();
            node->becomes(x, y);
            if (kind == 2 || kind == 4) {
                const double hx = stream->readDouble();
                const double hy = stream->readDouble();
                node->setH1(hx, hy);
            }
            if (kind == 3 || kind == 4) {
                const double hx = stream->readDouble();
                const double hy = stream->readDouble();
                node->setH2(hx, hy);
            }
        }
        nodes.push_back(std::move(node));
    }
    if (!stream->ok()) return false; // a cut block: the file reader keeps its bytes instead
    line = std::move(nodes);
    lineTemp.clear();
    polygon.clear();
    return true;
}

bool pShape::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    if (!isStorable()) {
        trace::put("pShape.write <ERROR> cannot store a shape of " + QString::number(line.size()) + " nodes");
        return false;
    }
    for (const auto &n : line)
        if (!n) return false;
    stream.writeByte(quint8(line.size() - 1));
    for (const auto &n : line) {
        const quint8 kind = n->h1 ? (n->h2 ? 4 : 2) : (n->h2 ? 3 : 1);
        stream.writeByte(kind);
        stream.writeDouble(n->x);
        stream.writeDouble(n->y);
        if (n->h1) {
            stream.writeDouble(n->h1->x);
            stream.writeDouble(n->h1->y);
        }
        if (n->h2) {
            stream.writeDouble(n->h2->x);
            stream.writeDouble(n->h2->y);
        }
    }
    return true;
}
