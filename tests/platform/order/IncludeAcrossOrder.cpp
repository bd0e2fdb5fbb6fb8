// Compiled as if it were a source of one platform module, with that module's
// include roots only: the header named by ORDER_HEADER either is one the
// module may include, and this compiles, or is not, and it must not.
#include ORDER_HEADER
