/*
 * Prints one entry's timeline span in seconds, to three decimals.
 */
#include "Editor/Model/BaseReferenceTimeCache.h"

QString BaseReferenceTimeCache::description() const {
    return QString::asprintf("TimeCache:\tStart:%7.3f\tEnd:%7.3f", listStartPoint_, listEndPoint_);
}
