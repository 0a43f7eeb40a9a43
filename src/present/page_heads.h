#pragma once
#include <string_view>

namespace selvane {

// The opening of every list-view page, result list and shop list alike; it ends with the body tag.
inline constexpr std::string_view kListPageHead =
    R"-(<head> <meta http-equiv="Content-Type" content="text/html;charset=gb2312" /> <style type="text/css"> .item{MARGIN:0px;border:1px solid #dfe8f6;width:100%;padding-top:7px;padding-right:4px;)-"
    R"-(padding-bottom:6px;padding-left:5px;cursor:default;}.li{height:80px;width:auto;}.h{color:#ff2900;}.div_pic{width:80px;height:80px;line-height:80px;border:1px solid #d9d9d9;overflow:hidden;)-"
    R"-(position:relative;text-align:center;float:left;background-color:#FFFFFF;margin-right:8px;cursor:pointer;}.div_pic p{position:static;position:absolute;top:50%;vertical-align:middle})-"
    R"-(.div_pic img{position:static;position:relative;top:-50%;left:-50%;vertical-align:middle}.div_title{width:170px;padding-top:6px;font-size:13px;line-height:18px;float:left;margin-right:12px;})-"
    R"-(.div_title1{height:58px;cursor:pointer;}.div_price{width:80px;float:left;text-align:center;font-weight:bold;padding-top:30px;}.a{font-size:12px;color:#797979;}.b{font-size:14px;color:#FF2900;})-"
    R"-(.div_local{margin-right:10px;width:80px;padding-top:32px;font-size:12px;text-align:center;float:left}.div_30{width:100px;margin-right:8px;padding-top:32px;font-size:12px;float:left})-"
    R"-(.div_nick a{color:#555555;text-decoration:underline;}.div_nick a:hover{color:#0063DC}a{color:#0063DC;text-decoration:none;}a:hover{color:#ff6600;text-decoration:underline;})-"
    R"-(.div_credit{padding-top:30px;width:88px;text-align:center;} </style> <script language="javascript">function over(mydiv){mydiv.style.border="1px solid #99bbe8";mydiv.style.background= "#dfe8f6";})-"
    R"-(function out(mydiv){mydiv.style.border="1px solid #dfe8f6";mydiv.style.background= "";}function OnPic(index){window.open(click_url[index].href);}</script></head>)-"
    R"-(<body leftMargin=0  topMargin=0 scroll="no" style="color:#404040;font-size:12px;width:100%; border-width=0;">)-";

// The opening of every big-picture page, result and shop alike; it ends with the body tag.
inline constexpr std::string_view kBigPageHead =
    R"-(<head> <meta http-equiv="Content-Type" content="text/html; charset=gb2312" /><style>.li{width:210px;float:left;margin-top:6px;margin-right:1px;margin-bottom:10px;margin-left:5px;}.h{color:#ff2900;})-"
    R"-(.div_pic{width:210px;height:210px;line-height:210px;border:1px solid #d9d9d9;overflow:hidden;position:relative;text-align:center;float:left;background-color:#FFFFFF;cursor:pointer;})-"
    R"-(.div_pic p {position:static;position:absolute;top:50%;vertical-align:middle}.div_pic img {position:static;position:relative;top:-50%;left:-50%;vertical-align:middle}.div_title{width:210px;height:42px;)-"
    R"-(padding-top:6px;line-height:18px;}a{color:#0063DC;text-decoration:none;}a:hover{color:#ff6600;text-decoration:underline;}.div_price{float:left;width:90px;padding-bottom:4px;}.b{font-weight:bold;)-"
    R"-(font-size:16px;color:#FF2900;}.div_30{width:auto;padding-bottom:4px;padding-top:3px;text-align:right;color:#404040;}.div_nick{width:130px;float:left;}.div_local{width:auto;color:#404040;)-"
    R"-(text-align:right;}</style> <script language="javascript">function OnPic(index){open(click_url[index].href);}</script></head>)-"
    R"-(<body leftMargin=0  topMargin=0 scroll="no" style="color:#404040;font-size:12px;width:100%; border-width=0;">)-";

// Every generated page ends here: there is no closing html tag.
inline constexpr std::string_view kPageTail = "</body>";

}  // namespace selvane
