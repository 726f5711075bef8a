/*
 * Checks run-time class data and the exception macros. A small class chain, CObject to CShape to
 * CCircle, carries the records that IsKindOf climbs and CreateObject builds from.
 */
#include <gtest/gtest.h>

#include "framework.h"

namespace {

class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
  DECLARE_DYNCREATE(CCircle)
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

TEST(RuntimeClass, NamesBasesAndFactories) {
  CCircle circle;
  EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "CCircle");
  EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
  EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
  CShape shape;
  EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CCircle)));
  // DECLARE_DYNAMIC gives a class no factory, so CreateObject returns null here; CCircle's
  // DECLARE_DYNCREATE supplies one.
  EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
  CObject* made = RUNTIME_CLASS(CCircle)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
  delete made;
  EXPECT_EQ(RUNTIME_CLASS(CCircle)->m_nObjectSize, static_cast<int>(sizeof(CCircle)));
}

TEST(Exceptions, CatchDeletesAndThrowLastPassesOn) {
  int caught = 0;
  TRY{TRY{AfxThrowFileException(CFileException::diskFull);
}
CATCH(CMemoryException, e) { ADD_FAILURE() << "wrong handler"; }
AND_CATCH(CFileException, e) {
  EXPECT_EQ(e->m_cause, CFileException::diskFull);
  ++caught;
  // Passes the same exception on instead of deleting it, so the outer handler still gets a live
  // object and caught reaches 2.
  THROW_LAST();
}
END_CATCH
}  // namespace
CATCH_ALL(e) {
  EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
  ++caught;
}
END_CATCH_ALL
EXPECT_EQ(caught, 2);
}

}  // namespace
