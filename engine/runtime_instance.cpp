/*
 * Gives an instance a private, changeable copy of its type, made on first request.
 */
#include "runtime_instance.hpp"

namespace marzipod {

ObjectType& RuntimeInstance::ownTypeCopy() {
    if (!ownType) {
        ownType = std::make_shared<ObjectType>(*type);
        type = ownType.get();
    }
    return *ownType;
}

}  // namespace marzipod
