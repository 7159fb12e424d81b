#pragma once
// The system code page the promotion tests expect: the users' 936 unless the run was started
// under another one and says so ("--code-page=N").
namespace promo::testing {

extern unsigned ExpectedCodePage;

} // namespace promo::testing
