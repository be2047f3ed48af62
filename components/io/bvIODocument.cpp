#include "components/io/bvIODocument.h"

#include "components/io/bvIOLogger.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOPropertyTreeContext.h"
#include "components/io/bvIOReferenceMap.h"

namespace bvIO {

bool write(std::ostream& stream, Writer& writer)
{
    if (!stream.good()) return false;
    bvCOR::TypedTypeContainer<BaseWriteInterface> interfaces;
    const boost::shared_ptr<WriteContext> context = allocPropertyTreeWriteContext(stream);
    MessageRegistry registry;
    ReferenceMap references;
    context->setMessageRegistry(&registry);
    context->setReferenceMap(&references);
    context->startFile();
    writer.registerMessages(registry);
    writer.createInterfaces(interfaces, registry, *context);
    writer.writeMessages(interfaces);
    if (!context->isOK()) return false;  // nothing of a failed document is written
    context->endFile();
    return context->isOK();
}

bool read(std::istream& stream, Reader& reader)
{
    if (!stream.good()) return false;
    // The helper reads documents from any connected client as root: whatever a
    // type or a receiver throws on a hostile document must not end the process.
    try {
        bvCOR::TypedTypeContainer<BaseReadInterface> interfaces;
        const boost::shared_ptr<ReadContext> context = allocPropertyTreeReadContext(stream);
        MessageRegistry registry;
        context->setMessageRegistry(&registry);
        ReadState state(*context, registry, interfaces);
        registry.setReadState(&state);  // before registration: every type captures it
        ReferenceMap references;
        context->setReferenceMap(&references);
        reader.registerMessages(registry);
        reader.createInterfaces(state);
        context->readFile();
        return context->isOK();
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "Reading a document failed: " << e.what());
    } catch (...) {
        BV_LOG_ERROR(getLogger(), "Reading a document failed with an unknown exception");
    }
    return false;
}

}  // namespace bvIO
